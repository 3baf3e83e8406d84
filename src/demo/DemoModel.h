#pragma once

#include "util/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace kvbzu {

// Amounts of the demo are kept in centavos, so sums are exact.
using Cents = qint64;

// A NUMERIC(15,2) value for a bound parameter, as its exact decimal text.
inline QVariant money(Cents cents)
{
    return Money::fromTenThousandths(cents * 100).toText(2);
}

// Rounds a fraction of an amount to centavos.
inline Cents share(Cents amount, double fraction)
{
    return Cents(double(amount) * fraction + (amount >= 0 ? 0.5 : -0.5));
}

// An application link ("vínculo"): group and code.
struct DemoLink {
    QString group;
    QString code;

    bool operator==(const DemoLink&) const = default;
};

// An accounting entity (TABEMPRESA) with its managing unit code at the court.
struct DemoEntity {
    int code = 0;
    QString name;
    int managingUnit = 0;
    QString cnpj;
};

// A budget unit (TABUNIDADE); the court's unit code is characters 2 to 6 of CODLO.
struct DemoUnit {
    QString codlo;
    QString name;
    int entity = 0;
    QDate inserted;

    QString poder() const { return codlo.left(2); }
    QString orgao() const { return codlo.mid(2, 2); }
    QString unidade() const { return codlo.mid(4, 3); }
    QString unitCode() const { return codlo.mid(1, 5); }
};

// A bank or cash account (DESCON). Each account has a role in the
// municipality's cash: where a kind of money comes in and goes out.
struct DemoBankAccount {
    enum class Role { Cash, Movement, Collecting, Linked, Investment };

    QString conta;
    int entity = 0;
    Role role = Role::Movement;
    QString banco;
    QString agencia;
    QString contac;
    QString recur;
    QString balco;
    QString classzu;
    QString tipo;
    DemoLink link;
    Cents opening = 0;
    QDate inserted;

    bool isCash() const { return role == Role::Cash; }
};

// A change of an appropriation's credit by decree.
struct DemoCredit {
    QDate date;
    Cents amount = 0;
};

// An expense allocation (DESDIS): a budget appropriation, or an extra-budget
// account (consignations, transfers, carry-overs).
struct DemoAllocation {
    int ficha = 0;
    int entity = 0;
    bool extra = false;
    QString codlo;
    QString funcao;
    QString subfuncao;
    QString programa;
    QString projativ;
    QString element;     // "C.G.MM.EE" of a budget appropriation
    Cents dotac = 0;
    QList<DemoCredit> credits; // the year's credit movements (DESALD)
    QString balco;
    DemoLink link;
    QString courtCode;   // BALCO_KVB of an extra-budget account
    bool special = false; // opened by a special credit
    QDate inserted;

    QString categoria() const { return element.mid(0, 1); }
    QString grupo() const { return element.mid(2, 1); }
    QString modalidade() const { return element.mid(4, 2); }
    QString elemento() const { return element.mid(7, 2); }
    QString catec() const { return element + QStringLiteral(".00"); }
    QString cfpro() const { return funcao + u'.' + subfuncao + u'.' + programa + u'.' + projativ; }
};

// A revenue account (RECDIS): budget revenue with its classification, or an
// extra-budget revenue account.
struct DemoRevenueLine {
    int ficha = 0;
    int entity = 0;
    bool extra = false;
    QString codre;
    QString balco;       // extra-budget account, or the revenue's accounting account
    DemoLink link;
    Cents forecast = 0;
    QString courtCode;
    int account = -1;    // bank account receiving it (index in the model), -1 when none
};

// A supplier or other creditor (DESFOR).
struct DemoSupplier {
    enum class Kind { Goods, Services, Works, Equipment, Person, Institution };

    int codif = 0;
    QString name;
    QString document; // CPF or CNPJ with its punctuation; empty when missing
    QString city;
    QString uf;
    Kind kind = Kind::Goods;
    QString role;     // for an institution: what it is paid for
};

} // namespace kvbzu
