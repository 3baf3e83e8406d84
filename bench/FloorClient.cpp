// The floor of the export's data path: the statements one export ran, read
// from the file kvbzu-export-benchmark --client-statements writes, run through
// the engine's client library alone. Each distinct text is prepared once, each
// use binds its recorded values and executes, and every row is fetched into
// the statement's buffers (blobs read whole). One transaction, rolled back at
// the end.
//
//   kvbzu-export-floor-client DATABASE STATEMENTS-FILE
//
// Prints the number of statements, distinct texts and rows read. The user is
// ISC_USER (SYSDBA unless set), with ISC_PASSWORD when set.

#include <ibase.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// One bound value as read from the file: its kind letter and its text, which bind decodes.
struct Value {
    char kind = 'n';
    std::string text;
};

// One executed statement: its text and its values in placeholder order.
struct Statement {
    std::string sql;
    std::vector<Value> values;
};

std::vector<Statement> readStatements(const char* path)
{
    // Binary mode keeps the byte counts exact, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    // Reads exactly size bytes and then skips the newline after them. The bytes themselves may
    // contain newlines.
    const auto readBytes = [&in](std::size_t size) {
        std::string bytes(size, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        in.get(); // the newline after the bytes
        return bytes;
    };
    std::vector<Statement> statements;
    std::size_t valueCount = 0;
    std::size_t size = 0;
    // The loop ends when no header can be read, which at the end of a complete file ends it
    // cleanly.
    while (in >> valueCount >> size) {
        // Skips the newline that ends the header.
        in.get();
        Statement statement{readBytes(size), {}};
        for (std::size_t i = 0; i < valueCount; ++i) {
            Value value;
            in >> value.kind >> size;
            in.get();
            value.text = readBytes(size);
            statement.values.push_back(std::move(value));
        }
        // A short read anywhere in the statement leaves the stream failed. That statement is then
        // reported as truncated rather than kept.
        if (!in)
            throw std::runtime_error(std::string("truncated statements file ") + path);
        statements.push_back(std::move(statement));
    }
    return statements;
}

struct Status {
    ISC_STATUS vector[ISC_STATUS_LENGTH] = {};

    // Raises the engine's message when the last call failed.
    void check(const char* what)
    {
        // An error vector starts with 1 followed by a non-zero code; anything else means the call
        // succeeded.
        if (vector[0] != 1 || vector[1] == 0)
            return;
        std::string message = what;
        char text[512];
        const ISC_STATUS* cursor = vector;
        // fb_interpret advances cursor one message at a time. Each message goes on its own
        // indented line after the failing call or statement text.
        while (fb_interpret(text, sizeof text, &cursor) > 0)
            message += std::string("\n  ") + text;
        throw std::runtime_error(message);
    }
};

struct SqldaDeleter {
    // Descriptors come from calloc, so free releases them.
    void operator()(XSQLDA* sqlda) const { std::free(sqlda); }
};
using Sqlda = std::unique_ptr<XSQLDA, SqldaDeleter>;

Sqlda newSqlda(short columns)
{
    // At least one slot is allocated even for zero columns, so there is always a descriptor to
    // describe into. sqln tells the engine how many slots exist. The calloc zeroes every variable.
    const short n = columns > 0 ? columns : 1;
    Sqlda sqlda(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n))));
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = n;
    return sqlda;
}

// A prepared statement with room for its parameters and one row.
struct Prepared {
    isc_stmt_handle handle = 0;
    // The engine's statement type, used in main to run executable procedures without a cursor.
    int type = 0;
    Sqlda in;
    Sqlda out;
    // Column sqldata and sqlind point into these buffers, so they must not be resized after
    // prepare.
    std::vector<std::vector<char>> columnData;
    std::vector<short> columnNulls;
    std::vector<short> describedTypes; // each parameter's type as the engine described it
    std::vector<short> describedSubtypes;
    // Refilled by each bind. The parameter's sqldata is pointed at the new bytes after every fill.
    std::vector<std::vector<char>> parameterData;
    std::vector<short> parameterNulls;
};

int statementType(Status& status, isc_stmt_handle* handle)
{
    // The reply holds the item byte, a two-byte little-endian length, then the value.
    // isc_vax_integer decodes the length and then the value.
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16] = {};
    isc_dsql_sql_info(status.vector, handle, sizeof items, items, sizeof buffer, buffer);
    status.check("isc_dsql_sql_info");
    const short length = static_cast<short>(isc_vax_integer(buffer + 1, 2));
    return static_cast<int>(isc_vax_integer(buffer + 3, length));
}

std::unique_ptr<Prepared> prepare(Status& status, isc_db_handle* db, isc_tr_handle* tr, const std::string& sql)
{
    auto statement = std::make_unique<Prepared>();
    isc_dsql_allocate_statement(status.vector, db, &statement->handle);
    status.check("isc_dsql_allocate_statement");
    statement->out = newSqlda(1);
    // Prepares into a one-slot descriptor. If sqld reports more columns, for example 5 against
    // sqln 1, a descriptor of the right size is described again.
    isc_dsql_prepare(status.vector, tr, &statement->handle, 0, sql.c_str(), SQL_DIALECT_V6, statement->out.get());
    status.check(sql.c_str());
    if (statement->out->sqld > statement->out->sqln) {
        statement->out = newSqlda(statement->out->sqld);
        isc_dsql_describe(status.vector, &statement->handle, SQL_DIALECT_V6, statement->out.get());
        status.check("isc_dsql_describe");
    }
    statement->type = statementType(status, &statement->handle);

    XSQLDA* out = statement->out.get();
    statement->columnData.resize(out->sqld);
    statement->columnNulls.resize(out->sqld);
    for (short i = 0; i < out->sqld; ++i) {
        XSQLVAR& column = out->sqlvar[i];
        // VARCHAR data carry a leading two-byte length, so their buffer is sqllen plus a short.
        const bool varying = (column.sqltype & ~1) == SQL_VARYING;
        statement->columnData[i].resize(column.sqllen + (varying ? sizeof(short) : 0));
        column.sqldata = statement->columnData[i].data();
        column.sqlind = &statement->columnNulls[i];
        // The low bit makes every column nullable, so each fetch fills an indicator whether or not
        // the column allows nulls.
        column.sqltype |= 1;
    }

    // Parameters follow the same grow-and-describe-again pattern as columns.
    statement->in = newSqlda(1);
    isc_dsql_describe_bind(status.vector, &statement->handle, SQL_DIALECT_V6, statement->in.get());
    status.check("isc_dsql_describe_bind");
    if (statement->in->sqld > statement->in->sqln) {
        statement->in = newSqlda(statement->in->sqld);
        isc_dsql_describe_bind(status.vector, &statement->handle, SQL_DIALECT_V6, statement->in.get());
        status.check("isc_dsql_describe_bind");
    }
    const short parameters = statement->in->sqld;
    statement->parameterData.resize(parameters);
    statement->parameterNulls.resize(parameters);
    for (short i = 0; i < parameters; ++i) {
        // Kept because bind overwrites each parameter's type and subtype. The nullable bit is
        // masked off.
        statement->describedTypes.push_back(static_cast<short>(statement->in->sqlvar[i].sqltype & ~1));
        statement->describedSubtypes.push_back(statement->in->sqlvar[i].sqlsubtype);
    }
    return statement;
}

// Fills the parameter with a value of its recorded kind; the engine converts
// it to the parameter's declared type, as it does for any client.
void bind(Prepared& statement, short index, const Value& value)
{
    XSQLVAR& parameter = statement.in->sqlvar[index];
    std::vector<char>& data = statement.parameterData[index];
    // Copies the bytes into the parameter's own buffer and describes the parameter as that
    // nullable type with scale 0 and subtype 0.
    const auto store = [&](short type, const void* bytes, std::size_t size) {
        data.assign(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + size);
        parameter.sqltype = static_cast<short>(type | 1);
        parameter.sqllen = static_cast<short>(size);
        parameter.sqlscale = 0;
        parameter.sqlsubtype = 0;
    };
    // Parses dates as "yyyy-MM-dd", times as "HH:mm:ss.zzz" and timestamps as both, into tm, where
    // the year counts from 1900 and months from 0. Year Y becomes Y-1900, and month M becomes M-1.
    const auto dateTime = [&value](std::tm& tm, int& milliseconds) {
        tm = {};
        milliseconds = 0;
        if (value.kind == 'd')
            std::sscanf(value.text.c_str(), "%d-%d-%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday);
        else if (value.kind == 't')
            std::sscanf(value.text.c_str(), "%d:%d:%d.%d", &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &milliseconds);
        else
            std::sscanf(value.text.c_str(), "%d-%d-%d %d:%d:%d.%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                        &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &milliseconds);
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
    };
    std::tm tm;
    int milliseconds = 0;
    switch (value.kind) {
    case 'n':
        // A null still gets a one-byte text type and buffer. The indicator -1 marks it null, and
        // the early return skips the reset to 0 at the end.
        store(SQL_TEXT, "", 1);
        statement.parameterNulls[index] = -1;
        parameter.sqldata = data.data();
        parameter.sqlind = &statement.parameterNulls[index];
        return;
    case 'i': {
        // Integers go as 64-bit values with scale 0, and the engine converts them to the declared
        // type.
        const ISC_INT64 number = std::strtoll(value.text.c_str(), nullptr, 10);
        store(SQL_INT64, &number, sizeof number);
        break;
    }
    case 'f': {
        const double number = std::strtod(value.text.c_str(), nullptr);
        store(SQL_DOUBLE, &number, sizeof number);
        break;
    }
    case 'b': {
        const FB_BOOLEAN flag = value.text == "1" ? FB_TRUE : FB_FALSE;
        store(SQL_BOOLEAN, &flag, sizeof flag);
        break;
    }
    case 'd': {
        dateTime(tm, milliseconds);
        ISC_DATE date;
        isc_encode_sql_date(&tm, &date);
        store(SQL_TYPE_DATE, &date, sizeof date);
        break;
    }
    case 't': {
        dateTime(tm, milliseconds);
        ISC_TIME time;
        isc_encode_sql_time(&tm, &time);
        // ISC_TIME counts tenths of milliseconds, so each millisecond adds 10: a ".250" fraction
        // adds 2500.
        time += static_cast<ISC_TIME>(milliseconds) * 10;
        store(SQL_TYPE_TIME, &time, sizeof time);
        break;
    }
    case 's': {
        dateTime(tm, milliseconds);
        ISC_TIMESTAMP stamp;
        isc_encode_timestamp(&tm, &stamp);
        // The fraction is added to the timestamp's time part in the same way.
        stamp.timestamp_time += static_cast<ISC_TIME>(milliseconds) * 10;
        store(SQL_TIMESTAMP, &stamp, sizeof stamp);
        break;
    }
    case 'x': {
        // The text is sent as fixed-length text of exactly its byte length.
        store(SQL_TEXT, value.text.data(), value.text.size());
        // Text keeps the character set the engine described for a text
        // parameter; any other parameter reads it in the connection's.
        const short described = statement.describedTypes[index];
        if (described == SQL_TEXT || described == SQL_VARYING)
            parameter.sqlsubtype = statement.describedSubtypes[index];
        break;
    }
    default:
        throw std::runtime_error(std::string("unknown value kind ") + value.kind);
    }
    // data.assign may move the buffer, so sqldata is pointed at it only after store. The indicator
    // 0 marks the value present.
    statement.parameterNulls[index] = 0;
    parameter.sqldata = data.data();
    parameter.sqlind = &statement.parameterNulls[index];
}

// Reads a blob column of the current row whole.
void readBlob(Status& status, isc_db_handle* db, isc_tr_handle* tr, ISC_QUAD* id)
{
    isc_blob_handle blob = 0;
    // The blob id is the column's data in the current row.
    isc_open_blob2(status.vector, db, tr, &blob, id, 0, nullptr);
    status.check("isc_open_blob2");
    char segment[8192];
    unsigned short length = 0;
    for (;;) {
        // Segments are read into one buffer and dropped. isc_segment only means that a longer
        // segment was split, and isc_segstr_eof ends the blob.
        const ISC_STATUS result = isc_get_segment(status.vector, &blob, &length, sizeof segment, segment);
        if (result == isc_segstr_eof)
            break;
        if (result != 0 && result != isc_segment)
            status.check("isc_get_segment");
    }
    isc_close_blob(status.vector, &blob);
    status.check("isc_close_blob");
}

long long fetchAll(Status& status, isc_db_handle* db, isc_tr_handle* tr, Prepared& statement)
{
    long long rows = 0;
    XSQLDA* out = statement.out.get();
    // The loop stops on any non-zero return. The check after the loop raises only when the status
    // holds an error, so reaching the end of the cursor passes.
    while (isc_dsql_fetch(status.vector, &statement.handle, SQL_DIALECT_V6, out) == 0) {
        for (short i = 0; i < out->sqld; ++i) {
            // Only blobs that are not null are read.
            if ((out->sqlvar[i].sqltype & ~1) == SQL_BLOB && *out->sqlvar[i].sqlind == 0)
                readBlob(status, db, tr, reinterpret_cast<ISC_QUAD*>(out->sqlvar[i].sqldata));
        }
        ++rows;
    }
    status.check("isc_dsql_fetch");
    // DSQL_close closes the cursor but keeps the statement prepared, so the next use of the same
    // text can execute it again.
    isc_dsql_free_statement(status.vector, &statement.handle, DSQL_close);
    status.check("isc_dsql_free_statement");
    return rows;
}

std::string parameterBlock()
{
    const auto env = [](const char* name, const char* fallback) {
        const char* value = std::getenv(name);
        return std::string(value ? value : fallback);
    };
    // Each item is a tag, a one-byte length and the value, after the version byte. A value's
    // length is therefore written in a single byte.
    std::string dpb(1, static_cast<char>(isc_dpb_version1));
    const auto add = [&dpb](char item, const std::string& value) {
        dpb += item;
        dpb += static_cast<char>(value.size());
        dpb += value;
    };
    add(isc_dpb_user_name, env("ISC_USER", "SYSDBA"));
    // A password is added only when ISC_PASSWORD is set; an empty one is still sent.
    if (std::getenv("ISC_PASSWORD"))
        add(isc_dpb_password, env("ISC_PASSWORD", ""));
    // A UTF8 connection matches the UTF-8 text the recorded values were written in.
    add(isc_dpb_lc_ctype, "UTF8");
    return dpb;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: kvbzu-export-floor-client DATABASE STATEMENTS-FILE\n", stderr);
        // Exit code 64 on a wrong argument count, and 2 on any failure below.
        return 64;
    }
    try {
        const std::vector<Statement> statements = readStatements(argv[2]);
        Status status;
        isc_db_handle db = 0;
        const std::string dpb = parameterBlock();
        isc_attach_database(status.vector, 0, argv[1], &db, static_cast<short>(dpb.size()), dpb.data());
        status.check("isc_attach_database");
        isc_tr_handle tr = 0;
        // One transaction with default parameters serves every statement.
        isc_start_transaction(status.vector, &tr, 1, &db, 0, nullptr);
        status.check("isc_start_transaction");

        std::unordered_map<std::string, std::unique_ptr<Prepared>> prepared;
        long long rows = 0;
        for (const Statement& statement : statements) {
            // operator[] inserts an empty entry for a new text, so each distinct text is prepared
            // once, on its first use.
            std::unique_ptr<Prepared>& entry = prepared[statement.sql];
            if (!entry)
                entry = prepare(status, &db, &tr, statement.sql);
            Prepared& p = *entry;
            // Every placeholder must have exactly one recorded value.
            if (static_cast<std::size_t>(p.in->sqld) != statement.values.size())
                throw std::runtime_error("bound values do not match the parameters of: " + statement.sql);
            for (short i = 0; i < p.in->sqld; ++i)
                bind(p, i, statement.values[i]);
            // No descriptor is passed when there are no parameters.
            XSQLDA* in = p.in->sqld > 0 ? p.in.get() : nullptr;
            // An executable procedure returns its outputs through execute2 with no cursor. It is
            // counted as one row when it has outputs.
            if (p.type == isc_info_sql_stmt_exec_procedure) {
                isc_dsql_execute2(status.vector, &tr, &p.handle, SQL_DIALECT_V6, in, p.out->sqld > 0 ? p.out.get() : nullptr);
                status.check(statement.sql.c_str());
                rows += p.out->sqld > 0 ? 1 : 0;
                continue;
            }
            isc_dsql_execute(status.vector, &tr, &p.handle, SQL_DIALECT_V6, in);
            status.check(statement.sql.c_str());
            // Statements without output columns only execute; nothing is fetched.
            if (p.out->sqld > 0)
                rows += fetchAll(status, &db, &tr, p);
        }
        for (auto& [sql, p] : prepared) {
            // DSQL_drop releases each handle once every statement has run.
            isc_dsql_free_statement(status.vector, &p->handle, DSQL_drop);
            status.check("isc_dsql_free_statement");
        }
        // The rollback leaves the database as it was, even when the statements changed data.
        isc_rollback_transaction(status.vector, &tr);
        status.check("isc_rollback_transaction");
        isc_detach_database(status.vector, &db);
        status.check("isc_detach_database");
        // Distinct texts are the number of prepared handles.
        std::printf("%zu statements, %zu distinct texts, %lld rows read\n", statements.size(), prepared.size(), rows);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
