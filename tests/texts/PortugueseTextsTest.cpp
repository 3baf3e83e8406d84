// Every text the program shows is Portuguese: the texts written in the
// program's sources (messages, captions, command-line usage and errors, report
// and file names) are read from the sources themselves and checked for
// English words. Statements, identifiers, machine keys and the engine's own
// texts that the program recognises are no user texts.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Marks a line whose texts are the engine's or the client library's own,
// matched to recognise an error, never shown as the program's words.
const QString kEngineTextMarker = QStringLiteral("engine's own text");

// English words that no Portuguese sentence of the program uses.
const QRegularExpression kEnglish(
    QStringLiteral("\\b(the|and|of|is|are|was|were|not|cannot|could|failed|invalid|unknown|missing|expected|found|"
                   "refused|error|errors|file|files|folder|connection|database|statement|value|values|without|with|"
                   "this|that|which|been|has|have|read|write|written|open|opened|closed|lost|run|runs|empty|"
                   "wrong|must|should|unable|line|field|fields|record|records|month|year|entity|account|please|"
                   "choose|saved|cancelled|report|when|there|here|after|before|only|none|nothing|yet)\\b"),
    QRegularExpression::CaseInsensitiveOption);

// A statement of the database, a text of statements or a date or number
// pattern: upper-case keywords of the query language.
const QRegularExpression kStatement(
    QStringLiteral("\\b(SELECT|FROM|WHERE|INSERT|UPDATE|DELETE|EXECUTE|ORDER BY|GROUP BY|CREATE|ALTER|JOIN|"
                   "LIKE|COALESCE|SUM|AND|OR|NOT|NULL|SET|VALUES|INTO|UNION|CAST|SUBSTRING|EXISTS|BETWEEN)\\b"));

const QRegularExpression kLiteral(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
const QRegularExpression kUiString(QStringLiteral("<string(?: [^>]*)?>([^<]*)</string>"));

// The line without its trailing comment (a "//" outside a literal).
QString withoutComment(const QString& line)
{
    bool inLiteral = false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == u'\\' && inLiteral) {
            ++i;
            continue;
        }
        if (line[i] == u'"')
            inLiteral = !inLiteral;
        else if (!inLiteral && line[i] == u'/' && line[i + 1] == u'/')
            return line.left(i);
    }
    return line;
}

// A text of more than one word, with lower-case letters, that is no
// statement: what a user may read.
bool isSentence(const QString& text)
{
    return text.contains(u' ') && text.contains(QRegularExpression(QStringLiteral("[a-zà-ú]")))
        && !kStatement.match(text).hasMatch();
}

QStringList englishTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {path + QStringLiteral(": não foi possível ler")};
    const bool designerForm = path.endsWith(QStringLiteral(".ui"));
    QStringList found;
    QTextStream in(&file);
    bool inBlockComment = false;
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        const QString trimmed = line.trimmed();
        if (designerForm) {
            for (const auto& m : kUiString.globalMatch(line))
                if (isSentence(m.captured(1)) && kEnglish.match(m.captured(1)).hasMatch())
                    found << QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(m.captured(1));
            continue;
        }
        if (inBlockComment) {
            inBlockComment = !trimmed.contains(QStringLiteral("*/"));
            continue;
        }
        if (trimmed.startsWith(QStringLiteral("/*"))) {
            inBlockComment = !trimmed.contains(QStringLiteral("*/"));
            continue;
        }
        if (trimmed.startsWith(u'#') || trimmed.startsWith(QStringLiteral("//")) || line.contains(kEngineTextMarker))
            continue;
        for (const auto& m : kLiteral.globalMatch(withoutComment(line))) {
            const QString text = m.captured(1);
            if (isSentence(text) && kEnglish.match(text).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(text);
        }
    }
    return found;
}

TEST(PortugueseTexts, NoTextOfTheProgramIsEnglish)
{
    const QString sources = QStringLiteral(KVBZU_SOURCE_DIR "/src");
    QStringList found;
    int files = 0;
    QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << englishTexts(it.next());
        ++files;
    }
    ASSERT_GT(files, 0) << sources.toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

} // namespace
