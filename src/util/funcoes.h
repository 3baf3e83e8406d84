#pragma once

// Window-free helpers shared by the list and register windows: SQL conditions
// built from what the user typed or ticked, and small text clean-ups.

#include <QList>
#include <QString>

namespace kvbzu {

// Upper case by ASCII rules: only the letters a to z change; accented
// letters keep their case.
QString UpperAscii(QString text);

// A text as an SQL string literal: in apostrophes, inner apostrophes doubled,
// so that typed text is searched as typed and never changes the statement.
QString QuotedSql(const QString& text);

// Condition matching the pattern's ";"-separated words: the first word must
// start the field, each further word may stand anywhere. Every piece but the
// last is trimmed; all are upper-cased (a-z only).
// Example: FiltroLike("NOME", "joao;silva") gives
// " (Upper(NOME) like 'JOAO%') AND  (Upper(NOME) like '%SILVA%')".
QString FiltroLike(const QString& field, const QString& pattern);

struct CheckListItem {
    QString text;
    bool checked = false;
};

// "(" + one equality term per checked item, joined with " or " + ")";
// an empty item text stands for a null field. Empty when nothing is checked.
QString FiltroCheckList(const QList<CheckListItem>& items, const QString& field);

// Fill character added on the left (side "-") or right (side "+") until
// `width` is reached; another side leaves the text as it is.
QString PreencheTexto(const QString& text, int width, QChar fill, QChar side);

// Every space becomes "_".
QString TrocaEspacos(const QString& text);

// Every "." removed.
QString TiraPontos(const QString& text);

} // namespace kvbzu
