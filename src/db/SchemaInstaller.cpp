/*
 * Builds a new database from SQL scripts in the schema resource and then grants the program's user
 * access. Each .sql file runs in name order. splitSqlScript cuts each file into statements, and
 * these run one at a time. The first statement that fails raises an Error quoting up to 200 of its
 * characters together with the engine's text. Afterwards, unless the connected user is already the
 * program user, rights are granted on every non-system table, procedure and generator.
 */
#include "db/SchemaInstaller.h"

#include "db/Rows.h"
#include "util/Error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

// Q_INIT_RESOURCE has to be expanded outside a namespace, so it sits in this helper ahead of
// namespace kvbzu.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(schema);
}

namespace kvbzu {

namespace {

QString withoutComments(const QString& script)
{
    // Block comments are removed first, matching lazily across lines. Then only lines that begin
    // with -- are cut, so a -- that follows code on the same line stays.
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("^\\s*--[^\n]*"), QRegularExpression::MultilineOption);
    QString text = script;
    return text.remove(block).remove(line);
}

void run(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement))
        throw Error(QStringLiteral("Falha ao criar a estrutura da base de dados:\n%1\n%2")
                        .arg(statement.left(200), query.lastError().text()));
}

QStringList userObjects(QSqlDatabase& db, const QString& sql)
{
    Rows objects(db, sql);
    objects.run();
    QStringList names;
    while (objects.next())
        names.append(objects.value(0).toString().trimmed());
    return names;
}

} // namespace

QStringList splitSqlScript(const QString& script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    // Each line is added with its newline, and a statement ends once the trimmed text ends with
    // the current terminator. For example, with terminator ^ a procedure body full of ; stays one
    // statement until a line ends in ^.
    for (const QString& line : withoutComments(script).split(u'\n')) {
        // In "SET TERM ^ ;" the first token becomes the new terminator, and the old one that
        // trails the line is ignored.
        if (const auto m = setTerm.match(line); m.hasMatch()) {
            terminator = m.captured(1);
            continue;
        }
        current += line + u'\n';
        const QString trimmed = current.trimmed();
        if (trimmed.endsWith(terminator)) {
            const QString statement = trimmed.left(trimmed.size() - terminator.size()).trimmed();
            if (!statement.isEmpty())
                statements.append(statement);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

void installSchema(QSqlDatabase& db, const QString& programUser)
{
    initSchemaResource();
    const QDir dir(QStringLiteral(":/db/schema"));
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Arquivo de estrutura ausente: %1").arg(name));
        for (const QString& statement : splitSqlScript(QString::fromUtf8(file.readAll())))
            run(db, statement);
    }

    // An empty result gives an empty owner, which differs from any non-empty program user, so the
    // grants then run.
    const QString owner = userObjects(db, QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")).value(0);
    if (owner.compare(programUser, Qt::CaseInsensitive) == 0)
        return;
    // The user name is upper-cased and its double quotes doubled for a quoted identifier, so
    // sisuser becomes "SISUSER".
    const QString user = QStringLiteral(" TO USER \"%1\"").arg(programUser.toUpper().replace(u'"', QStringLiteral("\"\"")));
    for (const QString& relation : userObjects(db, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                                                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        run(db, QStringLiteral("GRANT ALL ON \"%1\"").arg(relation) + user);
    for (const QString& procedure : userObjects(db, QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES "
                                                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        run(db, QStringLiteral("GRANT EXECUTE ON PROCEDURE \"%1\"").arg(procedure) + user);
    for (const QString& generator : userObjects(db, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        run(db, QStringLiteral("GRANT USAGE ON GENERATOR \"%1\"").arg(generator) + user);
}

} // namespace kvbzu
