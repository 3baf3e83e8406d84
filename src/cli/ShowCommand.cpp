/*
 * Shows one written file's records split into the fields of its layout, either as text lines or as
 * a single indented JSON document on stdout. Arguments are checked first: --line and --position
 * must be positive, and --position needs --line. The file is then read with FileFields::read. show
 * selects every record, or the one record holding the line, and optionally the single field at a
 * column position. The exit status tells whether anything shown was marked. Read errors, a missing
 * line and a position past the layout end with 2.
 */
#include "cli/ShowCommand.h"

#include "cli/CommandLine.h"
#include "export/FileFields.h"
#include "util/Error.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace kvbzu {

namespace {

const QString kCommand = QStringLiteral("show");

// What the command shows: every record, or one line, or one field of it.
struct Selection {
    int line = 0;     // 0: every line
    int position = 0; // 0: every field
};

// Accepts only text that toInt reads as a whole number above 0, with no leading plus. "3" gives 3,
// while "0", "-1", "+3" and "x" give nothing.
std::optional<int> positiveNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 && !text.startsWith(u'+') ? std::optional<int>(n) : std::nullopt;
}

// The keys are the ones listed in the command's help text; width is computed by v.width(), not
// stored.
QJsonObject fieldJson(const FieldValue& v)
{
    return QJsonObject{{QStringLiteral("number"), v.number}, {QStringLiteral("key"), v.key},
                       {QStringLiteral("name"), v.name},
                       {QStringLiteral("first"), v.first},   {QStringLiteral("last"), v.last},
                       {QStringLiteral("width"), v.width()}, {QStringLiteral("content"), v.content},
                       {QStringLiteral("problem"), v.problem}};
}

// One field per line: a "!" in front of a marked one, its number, positions,
// width, name and content in brackets, then what is wrong with it.
QString fieldText(const FieldValue& v)
{
    // Fixed widths line the columns up: the number right-aligned in 3, "first-last" in 9 and
    // "(width)" in 5. Name and content go in one multi-argument arg, so a "%" inside the name is
    // not replaced by the content.
    QString text = QStringLiteral("%1 %2 %3 %4 %5 = [%6]")
                       .arg(v.isMarked() ? QChar(u'!') : QChar(u' '))
                       .arg(v.number, 3)
                       .arg(QStringLiteral("%1-%2").arg(v.first).arg(v.last), 9)
                       .arg(QStringLiteral("(%1)").arg(v.width()), 5)
                       .arg(v.name, v.content);
    if (v.isMarked())
        text += QStringLiteral(" -> ") + v.problem;
    return text;
}

// Returns 1 when a shown record has a problem or a shown field is marked, 0 otherwise, and 2 when
// the line or position is not there.
int show(const FileFields& file, const QString& fileName, const Selection& selection, bool json)
{
    QList<int> records;
    int onlyField = -1;
    if (selection.line > 0) {
        // Line and position are located together. Without a position, column 1 is asked for, so
        // only the line has to exist.
        const std::optional<FieldPlace> place = file.at(selection.line, std::max(selection.position, 1));
        if (!place) {
            std::fprintf(stderr, "Erro: o arquivo %s não tem a linha %d (tem %lld linhas)\n", qPrintable(fileName),
                         selection.line, static_cast<long long>(file.records().size()));
            return 2;
        }
        // A found place with a negative field means the position lies past the last field of the
        // layout.
        if (selection.position > 0 && place->field < 0) {
            std::fprintf(stderr, "Erro: a posição %d fica depois do último campo (o leiaute tem %d posições)\n",
                         selection.position, file.layout().width());
            return 2;
        }
        // place->record is used as an index into records(); the line number printed comes from the
        // record itself.
        records << place->record;
        // Without a position, onlyField stays -1 and every field of the line is shown.
        if (selection.position > 0)
            onlyField = place->field;
    } else {
        for (int r = 0; r < file.records().size(); ++r)
            records << r;
    }

    // marked covers only what is shown: with --line or --position, marks elsewhere in the file do
    // not change the status.
    bool marked = false;
    QJsonArray lines;
    // The summary counts the whole file whatever the selection.
    if (!json)
        printLine(QStringLiteral("%1. %2: %3 registros, %4 com marcas (leiaute de %5 posições)")
                      .arg(file.file().number)
                      .arg(fileName)
                      .arg(file.records().size())
                      .arg(file.markedRecords())
                      .arg(file.layout().width()));
    for (const int r : records) {
        const FileRecord& record = file.records().at(r);
        QList<FieldValue> fields = file.fields(r);
        if (onlyField >= 0)
            fields = {fields.at(onlyField)};
        // A record problem counts as marked even when only one of its fields is shown.
        marked = marked || !record.problem.isEmpty();
        QJsonArray fieldArray;
        if (!json)
            printLine(record.problem.isEmpty() ? QStringLiteral("Linha %1").arg(record.line)
                                               : QStringLiteral("Linha %1: %2").arg(record.line).arg(record.problem));
        for (const FieldValue& v : fields) {
            marked = marked || v.isMarked();
            if (json)
                fieldArray.append(fieldJson(v));
            else
                printLine(fieldText(v));
        }
        if (json)
            lines.append(QJsonObject{{QStringLiteral("line"), record.line},
                                     {QStringLiteral("width"), static_cast<int>(record.text.size())},
                                     {QStringLiteral("problem"), record.problem},
                                     {QStringLiteral("fields"), fieldArray}});
    }
    if (json) {
        const QJsonObject root{{QStringLiteral("file"), fileName},
                               {QStringLiteral("number"), file.file().number},
                               {QStringLiteral("nameEnding"), file.file().name()},
                               {QStringLiteral("layoutWidth"), file.layout().width()},
                               {QStringLiteral("records"), static_cast<int>(file.records().size())},
                               {QStringLiteral("markedRecords"), file.markedRecords()},
                               {QStringLiteral("lines"), lines}};
        const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
        // The UTF-8 bytes from toJson are written to stdout as they are, then flushed.
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fflush(stdout);
    }
    return marked ? 1 : 0;
}

} // namespace

int runShowCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Mostra os registros de um arquivo do MORVEX campo a campo, pelo leiaute do arquivo.\n"
                       "\n"
                       "Saída: uma linha de resumo; para cada registro \"Linha N\" (seguido do problema do\n"
                       "registro, quando há) e um campo por linha: marca (\"!\" quando fora do formato),\n"
                       "número, posições, (tamanho), nome = [conteúdo] e, quando marcado, -> o problema.\n"
                       "Com --json: um objeto com as chaves \"file\", \"number\", \"nameEnding\",\n"
                       "\"layoutWidth\", \"records\", \"markedRecords\" e \"lines\" (em cada linha \"line\",\n"
                       "\"width\", \"problem\" e \"fields\"; em cada campo \"number\", \"key\", \"name\",\n"
                       "\"first\", \"last\", \"width\", \"content\" e \"problem\"); \"key\" é a chave fixa\n"
                       "do campo, \"name\" o seu nome.\n"
                       "\n"
                       "Código de saída: 0 nada marcado; 1 há campo ou registro marcado; 2 arquivo que não\n"
                       "pode ser lido, de nome desconhecido ou sem a linha ou posição pedida; 64 uso incorreto."));
    parser.addPositionalArgument(QStringLiteral("ARQUIVO"), QStringLiteral("arquivo gerado (o nome diz qual é)"));
    const QCommandLineOption line(QStringLiteral("line"), QStringLiteral("mostra só a linha N"), QStringLiteral("N"));
    const QCommandLineOption position(QStringLiteral("position"),
                                      QStringLiteral("com --line: mostra só o campo da posição P"), QStringLiteral("P"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("escreve em JSON"));
    parser.addOptions({line, position, json});
    if (const std::optional<int> status = parseCommand(parser, kCommand, arguments))
        return *status;

    const QStringList files = parser.positionalArguments();
    // files.at(1) exists here because the list is neither empty nor of size 1; the first extra
    // argument is named.
    if (files.size() != 1)
        return usageError(parser, kCommand,
                          files.isEmpty() ? QStringLiteral("Falta o arquivo")
                                          : QStringLiteral("Argumento não esperado: %1").arg(files.at(1)));
    Selection selection;
    if (parser.isSet(line)) {
        const std::optional<int> n = positiveNumber(parser.value(line));
        if (!n)
            return usageError(parser, kCommand,
                              QStringLiteral("Linha inválida: \"%1\" (informe um número a partir de 1)")
                                  .arg(parser.value(line)));
        selection.line = *n;
    }
    if (parser.isSet(position)) {
        const std::optional<int> p = positiveNumber(parser.value(position));
        if (!p)
            return usageError(parser, kCommand,
                              QStringLiteral("Posição inválida: \"%1\" (informe um número a partir de 1)")
                                  .arg(parser.value(position)));
        // The value of --position is checked before its need for --line, so an invalid position is
        // reported first.
        if (!parser.isSet(line))
            return usageError(parser, kCommand, QStringLiteral("A opção --position pede a opção --line"));
        selection.position = *p;
    }
    try {
        // Errors while reading the file end with 2; only the file name, not its path, is shown
        // afterwards.
        const FileFields file = FileFields::read(files.first());
        return show(file, QFileInfo(files.first()).fileName(), selection, parser.isSet(json));
    } catch (const Error& e) {
        std::fprintf(stderr, "Erro: %s\n", qPrintable(e.message()));
        return 2;
    }
}

} // namespace kvbzu
