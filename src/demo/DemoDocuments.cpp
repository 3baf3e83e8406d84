/*
 * Builds invented Brazilian taxpayer numbers, person names and e-mail addresses from the shared
 * random sequence. The numbers are random digits completed by check digits from the util helpers,
 * then formatted with the usual separators. Names come from fixed lists of common first names and
 * surnames. Since every value is drawn from DemoRandom, one seed always gives the same documents
 * in the same order.
 */
#include "demo/DemoDocuments.h"

#include "demo/DemoRandom.h"
#include "util/Cnpj.h"
#include "util/Cpf.h"
#include "util/funcoes_kvb.h"

#include <QList>
#include <QStringList>

namespace kvbzu {

namespace {

const QStringList kFirstNames = {
    QStringLiteral("ANTÔNIO"), QStringLiteral("MARIA"), QStringLiteral("JOSÉ"), QStringLiteral("ANA"),
    QStringLiteral("FRANCISCO"), QStringLiteral("FRANCISCA"), QStringLiteral("CARLOS"), QStringLiteral("ADRIANA"),
    QStringLiteral("PAULO"), QStringLiteral("JULIANA"), QStringLiteral("PEDRO"), QStringLiteral("MÁRCIA"),
    QStringLiteral("LUCAS"), QStringLiteral("FERNANDA"), QStringLiteral("LUIZ"), QStringLiteral("PATRÍCIA"),
    QStringLiteral("MARCOS"), QStringLiteral("ALINE"), QStringLiteral("RAIMUNDO"), QStringLiteral("SANDRA"),
    QStringLiteral("SEBASTIÃO"), QStringLiteral("CAMILA"), QStringLiteral("JOÃO"), QStringLiteral("AMANDA"),
    QStringLiteral("RAFAEL"), QStringLiteral("BRUNA"), QStringLiteral("DANIEL"), QStringLiteral("LETÍCIA"),
    QStringLiteral("MARCELO"), QStringLiteral("VANESSA"), QStringLiteral("RODRIGO"), QStringLiteral("CRISTIANE"),
    QStringLiteral("GERALDO"), QStringLiteral("ROSÂNGELA"), QStringLiteral("EDUARDO"), QStringLiteral("SIMONE"),
};

const QStringList kSurnames = {
    QStringLiteral("SILVA"), QStringLiteral("SANTOS"), QStringLiteral("OLIVEIRA"), QStringLiteral("SOUZA"),
    QStringLiteral("RODRIGUES"), QStringLiteral("FERREIRA"), QStringLiteral("ALVES"), QStringLiteral("PEREIRA"),
    QStringLiteral("LIMA"), QStringLiteral("GOMES"), QStringLiteral("COSTA"), QStringLiteral("RIBEIRO"),
    QStringLiteral("MARTINS"), QStringLiteral("CARVALHO"), QStringLiteral("ARAÚJO"), QStringLiteral("MELO"),
    QStringLiteral("BARBOSA"), QStringLiteral("ROCHA"), QStringLiteral("DIAS"), QStringLiteral("NASCIMENTO"),
    QStringLiteral("ANDRADE"), QStringLiteral("MOREIRA"), QStringLiteral("NUNES"), QStringLiteral("MARQUES"),
    QStringLiteral("MACHADO"), QStringLiteral("MENDES"), QStringLiteral("FREITAS"), QStringLiteral("CARDOSO"),
    QStringLiteral("TEIXEIRA"), QStringLiteral("CAMPOS"), QStringLiteral("VIEIRA"), QStringLiteral("MONTEIRO"),
};

// Each of the count digits is drawn from 0 to 9.
QList<int> randomDigits(DemoRandom& random, int count)
{
    QList<int> digits;
    for (int i = 0; i < count; ++i)
        digits.append(random.between(0, 9));
    return digits;
}

// Turns each digit into its character, in order, with no separators.
QString joined(const QList<int>& digits)
{
    QString text;
    for (const int d : digits)
        text += QChar(u'0' + d);
    return text;
}

} // namespace

QString demoCpf(DemoRandom& random)
{
    QList<int> d;
    // Nine equal digits are drawn again, since a CPF made only of one repeated digit is not
    // accepted as valid.
    do {
        d = randomDigits(random, 9);
    } while (d.count(d.first()) == 9);
    // The two check digits are computed over the nine drawn digits and appended, giving eleven.
    const auto [first, second] = cpfCheckDigits(d);
    d << first << second;
    const QString text = joined(d);
    // The eleven digits are split 3-3-3-2.
    return text.left(3) + u'.' + text.mid(3, 3) + u'.' + text.mid(6, 3) + u'-' + text.mid(9, 2);
}

QString demoCnpj(DemoRandom& random)
{
    // Eight random root digits come first.
    QList<int> d = randomDigits(random, 8);
    // The branch part is always 0001, the head office.
    d << 0 << 0 << 0 << 1;
    // The first check digit is computed over the twelve digits, and the second over those twelve
    // plus the first, giving fourteen.
    d.append(cnpjCheckDigit(d));
    d.append(cnpjCheckDigit(d));
    const QString text = joined(d);
    // The fourteen digits are split 2-3-3-4-2.
    return text.left(2) + u'.' + text.mid(2, 3) + u'.' + text.mid(5, 3) + u'/' + text.mid(8, 4) + u'-' + text.mid(12, 2);
}

QString demoPersonName(DemoRandom& random)
{
    QString name = random.pick(kFirstNames) + u' ' + random.pick(kSurnames);
    // About 60% of names get a second surname, so a name has two or three words.
    if (random.chance(0.6))
        name += u' ' + random.pick(kSurnames);
    return name;
}

QString demoEmail(const QString& personName, const QString& domain)
{
    // The name passes through RemoveAcentos, is lowered and split on spaces. A middle surname is
    // dropped: for "JOSE SILVA SANTOS" the address begins with "jose.santos@".
    const QStringList parts = RemoveAcentos(personName).toLower().split(u' ', Qt::SkipEmptyParts);
    return parts.first() + u'.' + parts.last() + u'@' + domain;
}

} // namespace kvbzu
