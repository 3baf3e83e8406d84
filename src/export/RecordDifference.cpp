/*
 * Compares two versions of an export file record by record. fileRecords splits the decoded text
 * into records, and groupByKey gathers record indexes under the layout's key in order of first
 * appearance. compareRecords matches records within each key, first by identical text and then in
 * pairs, and sorts the resulting changes by their place in the newer file.
 */
#include "export/RecordDifference.h"

#include "util/Windows1252.h"

#include <QHash>

#include <algorithm>
#include <deque>

namespace kvbzu {

namespace {

// The records of one file grouped by key, in the order the keys appear.
struct KeyGroups {
    QStringList keys;
    QHash<QString, QList<int>> indexes; // record indexes per key, in file order
};

KeyGroups groupByKey(const RecordLayout& layout, const QStringList& records)
{
    KeyGroups groups;
    for (int i = 0; i < records.size(); ++i) {
        const QString key = layout.key(records.at(i));
        auto found = groups.indexes.find(key);
        if (found == groups.indexes.end()) {
            groups.keys.append(key);
            found = groups.indexes.insert(key, {});
        }
        found->append(i);
    }
    return groups;
}

// Both splits are indexed by field position, one value per layout field. Field numbers, not
// indexes, are returned.
QList<int> changedFields(const RecordLayout& layout, const QString& older, const QString& newer)
{
    const QStringList a = layout.split(older);
    const QStringList b = layout.split(newer);
    QList<int> numbers;
    for (std::size_t i = 0; i < layout.fields().size(); ++i)
        if (a.at(static_cast<qsizetype>(i)) != b.at(static_cast<qsizetype>(i)))
            numbers.append(layout.fields()[i].number);
    return numbers;
}


} // namespace

QStringList fileRecords(const QByteArray& content)
{
    // A final CR LF leaves an empty last item, which is dropped, so "A\r\nB\r\n" and "A\r\nB" both
    // give [A, B], and empty content gives no records.
    QStringList records = fromWindows1252(content).split(QStringLiteral("\r\n"));
    if (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    return records;
}

QList<RecordChange> compareRecords(const RecordLayout& layout, const QByteArray& older, const QByteArray& newer)
{
    const QStringList oldRecords = fileRecords(older);
    const QStringList newRecords = fileRecords(newer);
    const KeyGroups oldGroups = groupByKey(layout, oldRecords);
    const KeyGroups newGroups = groupByKey(layout, newRecords);

    QList<RecordChange> changes;
    // 0 means the older record has no counterpart in the newer file.
    QList<int> newLineOfOld(oldRecords.size(), 0); // for the place of removed records
    QList<bool> oldMatched(oldRecords.size(), false);
    // Keys of the newer file come first, in its order, then the keys found only in the older file.
    QStringList keys = newGroups.keys;
    for (const QString& key : oldGroups.keys)
        if (!newGroups.indexes.contains(key))
            keys.append(key);

    for (const QString& key : keys) {
        const QList<int> oldIndexes = oldGroups.indexes.value(key);
        const QList<int> newIndexes = newGroups.indexes.value(key);
        // Identical records match first.
        QHash<QString, std::deque<int>> oldByText;
        for (int i : oldIndexes)
            oldByText[oldRecords.at(i)].push_back(i);
        QList<int> unmatchedNew;
        for (int j : newIndexes) {
            auto same = oldByText.find(newRecords.at(j));
            if (same != oldByText.end() && !same->empty()) {
                const int i = same->front();
                same->pop_front();
                oldMatched[i] = true;
                newLineOfOld[i] = j + 1;
            } else {
                unmatchedNew.append(j);
            }
        }
        QList<int> unmatchedOld;
        for (int i : oldIndexes)
            if (!oldMatched.at(i))
                unmatchedOld.append(i);

        // The p-th unmatched older record pairs with the p-th unmatched newer one. For example, 3
        // unmatched older and 1 unmatched newer give one Changed and two Removed.
        const qsizetype paired = std::min(unmatchedOld.size(), unmatchedNew.size());
        for (qsizetype p = 0; p < paired; ++p) {
            const int i = unmatchedOld.at(p);
            const int j = unmatchedNew.at(p);
            // A changed record counts as still present when placing removed records.
            newLineOfOld[i] = j + 1;
            changes.append({RecordChange::Kind::Changed, key, i + 1, j + 1, oldRecords.at(i), newRecords.at(j),
                            changedFields(layout, oldRecords.at(i), newRecords.at(j))});
        }
        for (qsizetype p = paired; p < unmatchedNew.size(); ++p) {
            const int j = unmatchedNew.at(p);
            changes.append({RecordChange::Kind::Added, key, 0, j + 1, QString(), newRecords.at(j), {}});
        }
        for (qsizetype p = paired; p < unmatchedOld.size(); ++p) {
            const int i = unmatchedOld.at(p);
            changes.append({RecordChange::Kind::Removed, key, i + 1, 0, oldRecords.at(i), QString(), {}});
        }
    }
    // A removed record goes right after the newer line of the last older
    // record before it that is still there.
    QList<int> followedNewLine(oldRecords.size(), 0);
    // followedNewLine[i] holds the newer line of the last preceding older record that is still
    // present, or 0 when there is none.
    for (int i = 0, last = 0; i < oldRecords.size(); ++i) {
        followedNewLine[i] = last;
        if (newLineOfOld.at(i) > 0)
            last = newLineOfOld.at(i);
    }
    const auto place = [&](const RecordChange& change) {
        return change.newLine > 0 ? double(change.newLine) : followedNewLine.at(change.oldLine - 1) + 0.5;
    };
    // The sort is stable, so changes with the same place keep the order in which they were
    // appended.
    std::stable_sort(changes.begin(), changes.end(),
                     [&](const RecordChange& a, const RecordChange& b) { return place(a) < place(b); });
    return changes;
}

} // namespace kvbzu
