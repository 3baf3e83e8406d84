/*
 * Builds the list and tree of the link search. readApplicationLinks runs one of two statements and
 * turns each row into an ApplicationLink, finding the four column positions once from the result's
 * record. linkTree then folds that ordered list into group nodes by comparing each link with the
 * one before it. This works because both statements order by VINGRUPO: links of one group that
 * were not next to each other would produce two separate nodes.
 */
#include "mappings/LinkSearch.h"

#include "db/Tdm.h"

#include <QSqlRecord>

namespace kvbzu {

namespace {

// Keeps only links that at least one RECDIS, DESDIS or DESCON row references by both group and
// code. The inner join also drops links whose group has no VINGRUPO row.
const QString kUsedLinks = QStringLiteral(
    "SELECT A.* , B.VINGRUPONOME FROM VINCODIGO A INNER JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO "
    "WHERE EXISTS       (SELECT 1 FROM RECDIS R WHERE R.VINGRUPO = A.VINGRUPO AND R.VINCODIGO = A.VINCODIGO)"
    "          OR EXISTS       (SELECT 1 FROM DESDIS D WHERE D.VINGRUPO = A.VINGRUPO AND D.VINCODIGO = A.VINCODIGO)"
    "          OR EXISTS       (SELECT 1 FROM DESCON C WHERE C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO)"
    " ORDER BY A.VINGRUPO, A.VINCODIGO");

// The left join keeps links without a group row. Their VINGRUPONOME comes back null and is read as
// an empty name.
const QString kAllLinks = QStringLiteral(
    "SELECT   A.*, B.VINGRUPONOME FROM VINCODIGO A LEFT JOIN VINGRUPO B ON B.VINGRUPO = A.VINGRUPO "
    "ORDER BY A.VINGRUPO, A.VINCODIGO");

QString groupText(const ApplicationLink& link)
{
    return link.group + QStringLiteral("   ") + link.groupName;
}

} // namespace

QString applicationLinkStatement(bool onlyUsed)
{
    return onlyUsed ? kUsedLinks : kAllLinks;
}

QList<ApplicationLink> readApplicationLinks(Tdm& dm, bool onlyUsed)
{
    Rows q = dm.read(applicationLinkStatement(onlyUsed));
    const QSqlRecord record = q.record();
    const int group = record.indexOf(QStringLiteral("VINGRUPO"));
    const int code = record.indexOf(QStringLiteral("VINCODIGO"));
    const int groupName = record.indexOf(QStringLiteral("VINGRUPONOME"));
    const int codeName = record.indexOf(QStringLiteral("VINCODIGONOME"));
    QList<ApplicationLink> links;
    while (q.next()) {
        links << ApplicationLink{q.value(group).toString(), q.value(code).toString(), q.value(groupName).toString(),
                                 q.value(codeName).toString()};
    }
    return links;
}

QList<LinkGroupNode> linkTree(const QList<ApplicationLink>& links)
{
    QList<LinkGroupNode> groups;
    for (const ApplicationLink& link : links) {
        const QString text = groupText(link);
        // Only adjacent links are compared. For example, (01,X),(01,X),(02,Y) gives the nodes "01
        // X" with two links and "02   Y" with one.
        if (groups.isEmpty() || groups.last().text != text)
            groups << LinkGroupNode{text, {}};
        groups.last().links << link;
    }
    return groups;
}

QString linkNodeText(const ApplicationLink& link)
{
    return link.group + u' ' + link.code + QStringLiteral("   ") + link.codeName;
}

} // namespace kvbzu
