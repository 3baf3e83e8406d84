#pragma once

#include <QList>
#include <QString>

namespace kvbzu {

class Tdm;

// One application link as the link search lists it: its group and code with
// their names.
struct ApplicationLink {
    QString group;     // VINGRUPO
    QString code;      // VINCODIGO
    QString groupName; // VINGRUPONOME
    QString codeName;  // VINCODIGONOME

    bool operator==(const ApplicationLink&) const = default;
};

// A group node of the link tree with the links listed under it, in list order.
struct LinkGroupNode {
    QString text; // VINGRUPO, three blanks, VINGRUPONOME
    QList<ApplicationLink> links;
};

// The list of the link search: every application link ordered by group and
// code, or, with `onlyUsed`, only the links used by a revenue account, an
// appropriation or a bank account. Raises kvbzu::Error with the server's text
// when the statement fails.
QList<ApplicationLink> readApplicationLinks(Tdm& dm, bool onlyUsed);

// The statement of that list.
QString applicationLinkStatement(bool onlyUsed);

// The two-level tree of the links, in list order: a new group node whenever a
// link's group text differs from the previous link's.
QList<LinkGroupNode> linkTree(const QList<ApplicationLink>& links);

// The text of a link node: VINGRUPO, one blank, VINCODIGO, three blanks and
// VINCODIGONOME.
QString linkNodeText(const ApplicationLink& link);

} // namespace kvbzu
