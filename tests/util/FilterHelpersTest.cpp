/*
 * Checks the helpers that build SQL filter text: LIKE conditions from typed words, OR lists from
 * checked items, padding, underscore and dot replacement, and quoting. Each expected string is
 * compared exactly, spacing included, so any change to spacing in the generated SQL breaks these
 * tests.
 */
#include "support/Printers.h"
#include "util/funcoes.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(FilterHelpersTest, LikeConditionFromTypedWords)
{
    // The first word becomes a prefix match and each later word a contained match, joined by AND.
    // Only the first word loses its surrounding spaces: " ana ; maria" gives 'ANA%' and '%
    // MARIA%'. An empty pattern gives a single '%', and a quote is doubled inside the literal.
    struct Case {
        QString pattern;
        QString expected;
    } cases[] = {
        {QStringLiteral("joao;silva"),
         QStringLiteral(" (Upper(NOME) like 'JOAO%') AND  (Upper(NOME) like '%SILVA%')")},
        {QStringLiteral(" ana ; maria"), QStringLiteral(" (Upper(NOME) like 'ANA%') AND  (Upper(NOME) like '% MARIA%')")},
        {QString(), QStringLiteral(" (Upper(NOME) like '%')")},
        {QStringLiteral("d'ávila"), QStringLiteral(" (Upper(NOME) like 'D''áVILA%')")},
        {QStringLiteral("x') OR 1=1 --"), QStringLiteral(" (Upper(NOME) like 'X'') OR 1=1 --%')")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FiltroLike(QStringLiteral("NOME"), c.pattern), c.expected) << c.pattern.toStdString();
}

TEST(FilterHelpersTest, CheckListCondition)
{
    const QString field = QStringLiteral("T.TIPO");
    // Items left unchecked add nothing, so with none checked the result is an empty string rather
    // than "()".
    EXPECT_EQ(FiltroCheckList({{QStringLiteral("A"), false}}, field), QString());
    // A checked empty value becomes IS NULL instead of = ''.
    EXPECT_EQ(FiltroCheckList({{QString(), true}}, field), QStringLiteral("(  T.TIPO IS NULL)"));
    EXPECT_EQ(FiltroCheckList({{QStringLiteral("A"), true}, {QStringLiteral("B"), false}, {QStringLiteral("O'C"), true}},
                              field),
              QStringLiteral("(  T.TIPO = 'A' or   T.TIPO = 'O''C')"));

    QList<CheckListItem> many;
    for (int i = 0; i < 20; ++i)
        many.append({QString::number(i), true});
    // With 20 checked items the conditions are joined by exactly 19 " or ".
    EXPECT_EQ(FiltroCheckList(many, field).count(QStringLiteral(" or ")), 19);
}

TEST(FilterHelpersTest, TextHelpers)
{
    // The last argument picks the side: '-' pads on the left and '+' on the right. Text already at
    // or over the width comes back unchanged, and so does text given any other side character, as
    // '?' shows.
    EXPECT_EQ(PreencheTexto(QStringLiteral("123"), 9, u'0', u'-'), QStringLiteral("000000123"));
    EXPECT_EQ(PreencheTexto(QStringLiteral("123"), 5, u'*', u'+'), QStringLiteral("123**"));
    EXPECT_EQ(PreencheTexto(QStringLiteral("12345"), 3, u'0', u'-'), QStringLiteral("12345"));
    EXPECT_EQ(PreencheTexto(QStringLiteral("1"), 3, u'0', u'?'), QStringLiteral("1"));
    EXPECT_EQ(TrocaEspacos(QStringLiteral("a b  c")), QStringLiteral("a_b__c"));
    EXPECT_EQ(TiraPontos(QStringLiteral("1.2.3")), QStringLiteral("123"));
    EXPECT_EQ(QuotedSql(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
}

} // namespace
