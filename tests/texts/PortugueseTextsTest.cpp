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

#include <algorithm>

namespace {

// Mark a line whose texts are the database engine's, Qt's or the data
// layer's own, matched to recognise what happened, never shown as the
// program's words. Lists of such texts are named "...Markers".
const QStringList kForeignTextMarkers = {QStringLiteral("engine's own text"), QStringLiteral("Qt's own text"),
                                         QStringLiteral("platform's own text")};
const QRegularExpression kMarkerListStart(QStringLiteral("Markers\\s*=\\s*\\{"));

// English words that no Portuguese sentence of the program uses.
const QRegularExpression kEnglish(
    QStringLiteral("\\b(the|and|of|is|are|was|were|not|cannot|could|failed|invalid|unknown|missing|expected|found|"
                   "refused|error|errors|file|files|folder|connection|database|statement|value|values|without|with|"
                   "this|that|which|been|has|have|read|write|written|open|opened|closed|lost|run|runs|empty|"
                   "wrong|must|should|unable|line|field|fields|record|records|month|year|entity|account|please|"
                   "choose|saved|cancelled|report|when|there|here|after|before|only|none|nothing|yet)\\b"),
    QRegularExpression::CaseInsensitiveOption);

// A statement of the database or a piece of one: keywords of the query
// language, in either case.
const QRegularExpression kStatement(
    QStringLiteral("\\b(SELECT|FROM|WHERE|INSERT|UPDATE|DELETE|EXECUTE|ORDER BY|GROUP BY|CREATE|ALTER|JOIN|"
                   "LIKE|COALESCE|SUM|IS NULL|NOT NULL|VALUES|INTO|UNION|CAST|SUBSTRING|EXISTS|BETWEEN)\\b"),
    QRegularExpression::CaseInsensitiveOption);

// An option of the command line ("--month"): no word.
const QRegularExpression kOptionName(QStringLiteral("--[a-z][a-z-]*"));

// A name in quotes inside a text (a key, an element, an option): no words.
const QRegularExpression kQuotedName(QStringLiteral("\\\\\"[^\"\\\\]*\\\\\""));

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

// True when the text has an English word, leaving out names in quotes and
// words in capitals (names of columns, elements and codes).
bool hasEnglishWord(QString text)
{
    text.remove(kQuotedName).remove(kOptionName);
    for (const auto& m : kEnglish.globalMatch(text)) {
        const QString word = m.captured(1);
        if (word.size() == 1 || word != word.toUpper())
            return true;
    }
    return false;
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
    bool inMarkerList = false;
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        const QString trimmed = line.trimmed();
        if (designerForm) {
            for (const auto& m : kUiString.globalMatch(line))
                if (isSentence(m.captured(1)) && hasEnglishWord(m.captured(1)))
                    found << QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(m.captured(1));
            continue;
        }
        if (inBlockComment) {
            inBlockComment = !trimmed.contains(QStringLiteral("*/"));
            continue;
        }
        if (inMarkerList) {
            inMarkerList = !trimmed.contains(QStringLiteral("};"));
            continue;
        }
        if (kMarkerListStart.match(line).hasMatch()) {
            inMarkerList = !trimmed.contains(QStringLiteral("};"));
            continue;
        }
        if (trimmed.startsWith(QStringLiteral("/*"))) {
            inBlockComment = !trimmed.contains(QStringLiteral("*/"));
            continue;
        }
        if (trimmed.startsWith(u'#') || trimmed.startsWith(QStringLiteral("//"))
            || trimmed.startsWith(QStringLiteral("static_assert"))
            || std::any_of(kForeignTextMarkers.begin(), kForeignTextMarkers.end(),
                           [&](const QString& marker) { return line.contains(marker); }))
            continue;
        for (const auto& m : kLiteral.globalMatch(withoutComment(line))) {
            const QString text = m.captured(1);
            if (isSentence(text) && hasEnglishWord(text))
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
