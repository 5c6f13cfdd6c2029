#pragma once
// Small helpers shared by the writers of the payer files (dialog, amounts, deletion).
#include <QString>

#include <cstdint>

#include "common/recordfile.h"
#include "payerstore/nevekrekord.h"

// Number of whole payer records in nevek1.dat (a trailing partial record is not counted).
[[nodiscard]] Valasz<int32_t> fizetokSzama(const QString& folder);

// True when n names a stored payer (1 <= n <= count).
[[nodiscard]] Valasz<bool> letezoFizeto(const QString& folder, int32_t n);

// Length of a record of the previous version's nevek1.dat.
inline constexpr int kRegiNevekHossz = 237;

// Why the bytes `b` do not read as records of the previous version's payer file (empty: they
// do): its texts are texts, its postcodes 0..9999 and its amounts below 100,000,000 either way.
QString regiRekordokHibaja(const QByteArray& b);
// Whether the whole current records at the start of `b` read as payer records: their texts (the
// postcode among them) are texts and the foreign-address flag is 0 or -1.
bool mostaniRekordok(const QByteArray& b);
// Whether `b` is a previous version's payer file: whole 237-byte records that read as its
// records and, where the length is a whole number of current records too, not as current ones.
bool elozoValtozatFajlja(const QByteArray& b);
// The same for nevek1.dat in `folder`, `hossz` bytes long (false for a length of no whole
// number of 237-byte records, without reading it). A read that fails is its error.
[[nodiscard]] Valasz<bool> elozoValtozatFajlja(const QString& folder, qint64 hossz);

// What a nevek1.dat of `hossz` bytes is when its length is no whole number of 271-byte
// records: its name and length, then either that it is a previous version's file (`elozo`,
// elozoValtozatFajlja) or how many bytes its partial last record has. Empty for a whole length.
QString nemEgeszLeiras(qint64 hossz, bool elozo);
// The one sentence that says what may change the payer files while nevek1.dat is not whole.
QString nemEgeszSzabaly();
// The refusal of a change while nevek1.dat has `hossz` bytes: nemEgeszLeiras and the rule; empty
// for a whole length.
QString nemEgeszTiltas(qint64 hossz, bool elozo);

// The whole-file check: what nevek1.dat in `folder`, `hossz` bytes long, is: a whole number of
// current records (none too), a previous version's file (elozoValtozatFajlja), or a file whose
// last record is partial. A whole length is never read; a read of the content that fails is its
// error.
enum class NevekHossz { Egesz, ElozoValtozat, Csonka };
[[nodiscard]] Valasz<NevekHossz> nevekHossza(const QString& folder, qint64 hossz);

// Why the payer files may not be changed now but by the conversion of the previous version's
// file and the deletion of the whole database: nevek1.dat is no whole number of current records
// (nemEgeszLeiras and the rule). A question about its length, or a read of its content, that
// fails is a read that failed, and refuses as well. Empty while it is whole, or missing.
QString nemEgeszFizetoFajl(const QString& folder);
// The same for nevek1.dat of `hossz` bytes, as a writer opened it.
QString nemEgeszFizetoFajl(const QString& folder, qint64 hossz);

// Start-up, before the list is loaded: empty when nevek1.dat is missing or can be read; else
// the Hungarian message that it cannot be read (no permission, a folder, a FIFO or another
// non-regular file at its name), or that kozl3sor.dat is no regular file. The program then
// shows it once and neither writes nor replaces the payer files in that run.
QString nevekOlvasasiHiba(const QString& folder);
