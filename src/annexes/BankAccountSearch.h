#pragma once

#include "db/ListQuery.h"
#include "util/funcoes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvbzu {

class Tdm;

// What the bank account search's filter fields hold; a blank field sets no
// condition.
struct BankAccountFilter {
    QString CodEmp = QStringLiteral("00"); // the selection's entity; "00" for all
    QString conta;                // "N Conta": the account number's first words
    QString recur;                // "Recurso": the resource's first words
    QString banco;                // "N Banco": the bank code, exactly
    QList<CheckListItem> types;   // account types; nothing ticked: every type
    QString vingrupo;             // "Grupo": beginning of the link group
    QString vincodigo;            // "Codigo": beginning of the link code
    QString balco;                // "Cod Patrim.": beginning of the patrimonial code
};

// The accounts (every column of DESCON) the search shows when it opens: all,
// or the entity's when one is chosen.
ListQuery bankAccountList(const QString& CodEmp);

// The accounts matching the filled fields, ordered by resource. A blank in
// the link group or code stands for any one character. Typed texts reach the
// statement as bound values or through the quoting helpers.
ListQuery bankAccountSearch(const BankAccountFilter& filter);

// The distinct account types (TIPO) of the entity's accounts, or of all
// accounts for "00", in order; a null type as an empty text.
QStringList bankAccountTypes(Tdm& dm, const QString& CodEmp);

// Whether the account number is one of DESCON.
bool bankAccountExists(Tdm& dm, const QString& conta);

// Whether some link group, or some link code of the groups, begins with the
// typed text.
bool linkGroupExists(Tdm& dm, const QString& group);
bool linkCodeExists(Tdm& dm, const QString& group, const QString& code);

// What the search tells when the typed link group or code begins no link.
QString missingLinkGroupText(const QString& group);
QString missingLinkCodeText(const QString& group, const QString& code);

} // namespace kvbzu
