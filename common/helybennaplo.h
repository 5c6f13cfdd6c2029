#pragma once
// The journal of a change in place (a settings record saved, a payer's record and notice saved
// together): its format, written and read. For each record the change writes it holds the file's
// name, the record's offset, the file's length before, the bytes that stood there and the bytes
// written, in the framing every journal shares (common/naplokeret.h). Journals of earlier versions
// are still read: one record of the file the journal is named after, with its new bytes or with
// the file's device and inode instead, and a payer save's two records without new bytes.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct HelybenTetel {
  QString fajl;  // a plain name in the journal's folder
  qint64 at = 0, meret = 0;  // the record's offset, the file's length before the change
  // The bytes that stood at the record's place (fewer, or none, where the file ended before the
  // record's end) and the bytes the change writes there.
  QByteArray regi, uj;
};
struct HelybenNaplo {
  QList<HelybenTetel> tetelek;
  // Journals of earlier versions hold no new bytes: nothing tells from their content whether
  // their file still is the one they were written for. They are followed only where the file
  // still is the one the journal names by device and inode (`azonosito`); one without (an
  // earlier payer save's) never.
  bool regiFormatum = false;
  std::optional<std::pair<quint64, quint64>> azonosito = std::nullopt;
};
QByteArray helybenTartalom(const HelybenNaplo& j);
// The journal a payer's save wrote in earlier versions: record n of two files, no new bytes.
struct RegiParFormatum {
  QString fajl[2];
  int hossz[2];
};
// A whole journal; nothing for a torn or foreign one. `fajl` names the file of the one-record
// journals of earlier versions ("<file>-regi.naplo"); `par` the layout of an earlier version's
// payer-save journal, when that may stand.
std::optional<HelybenNaplo> helybenOlvas(const QByteArray& b, const QString& fajl = {},
                                         const RegiParFormatum* par = nullptr);
// Whether `b` is a whole journal of a change in place, whatever its body says.
bool helybenKeretes(const QByteArray& b);

// The journal of a change in place of one file ("Set.dat-regi.naplo" beside "Set.dat").
inline const QString kHelybenUtotag = QStringLiteral("-regi.naplo");
QString helybenNaploNeve(const QString& fajl);
// The same beside the file at `path`.
QString helybenNaploUt(const QString& path);
