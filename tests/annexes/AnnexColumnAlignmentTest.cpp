/*
 * Checks that annex listings print each value under its column heading and that no text overlaps a
 * heading box. headingCells treats every drawn box holding exactly one non-blank text as a
 * heading. columnFaults matches each other text to the narrowest heading box above it and compares
 * the printed extents of value and heading. The first test feeds a hand-built page to show both
 * kinds of fault are found. The second lays out annexes VII, VIII, IX, X and XII of March from a
 * demo installation with two sets of options and expects no fault on any page.
 */
#include "annexes/AnnexRegistry.h"
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "reports/ReportPages.h"
#include "support/RecordingMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace kvbzu;

namespace {

// This slack applies to every edge comparison, in the units of the rects, so a text lying on a box
// border still counts as inside.
constexpr double kTolerance = 0.05;

bool contains(const QRectF& outer, const QRectF& inner)
{
    // Example: with a box ending at 20, a text reaching 20.04 lies inside it, and one reaching
    // 20.06 does not.
    return inner.left() >= outer.left() - kTolerance && inner.right() <= outer.right() + kTolerance
           && inner.top() >= outer.top() - kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

// A column heading as the page shows it: a box with one text in it.
struct HeadingCell {
    QRectF box;
    const PlacedText* heading;
};

QList<HeadingCell> headingCells(const ReportPage& page)
{
    QList<HeadingCell> cells;
    for (const PlacedBox& box : page.boxes) {
        const PlacedText* only = nullptr;
        int count = 0;
        for (const PlacedText& text : page.texts) {
            // Blank texts are ignored, so empty placeholders inside a box do not stop it from
            // being a heading.
            if (!text.text().trimmed().isEmpty() && contains(box.rect, text.rect)) {
                only = &text;
                ++count;
            }
        }
        // A box holding no text, or two or more texts, is not taken as a column heading.
        if (count == 1)
            cells << HeadingCell{box.rect, only};
    }
    return cells;
}

// What is wrong with the columns of a page: a value printed beside its
// heading rather than under it (the heading being the narrowest heading box
// above the value that spans the value's place), and a heading box that
// other texts of the page run into.
QStringList columnFaults(const ReportPage& page)
{
    const QList<HeadingCell> cells = headingCells(page);
    QStringList faults;
    for (const HeadingCell& cell : cells) {
        for (const PlacedText& text : page.texts) {
            // The box is shrunk by the tolerance before the overlap test, so a text that only
            // touches its edge is not reported. Since a cell holds one non-blank text, a text
            // wholly inside the box is the heading itself.
            if (&text != cell.heading && !text.text().trimmed().isEmpty() && !contains(cell.box, text.rect)
                && cell.box.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance).intersects(text.rect))
                faults << QStringLiteral("\"%1\" runs into the heading \"%2\"").arg(text.text(), cell.heading->text());
        }
    }
    for (const PlacedText& value : page.texts) {
        if (value.text().trimmed().isEmpty())
            continue;
        // Texts inside any heading box are headings, and are not matched to a column.
        const bool isHeading = std::any_of(cells.begin(), cells.end(),
                                           [&](const HeadingCell& cell) { return contains(cell.box, value.rect); });
        if (isHeading)
            continue;
        const HeadingCell* column = nullptr;
        for (const HeadingCell& cell : cells) {
            // "Above" lets the value start up to the tolerance above the box bottom. "Spans" needs
            // the value's rect to lie within the box's horizontal range.
            const bool above = cell.box.bottom() <= value.rect.top() + kTolerance;
            const bool spans = cell.box.left() <= value.rect.left() + kTolerance
                               && value.rect.right() <= cell.box.right() + kTolerance;
            // Taking the narrowest box matches a value to its own column when a wider box spanning
            // several columns also sits above it.
            if (above && spans && (!column || cell.box.width() < column->box.width()))
                column = &cell;
        }
        // A value with no heading box above it is not checked.
        if (!column)
            continue;
        const test::PrintedSpan valueSpan = test::printedSpan(value);
        const test::PrintedSpan headingSpan = test::printedSpan(*column->heading);
        // The spans come from printedSpan and are reported in millimetres. A fault needs the two
        // spans not to overlap at all, so a value sharing any part of its heading's span passes.
        if (valueSpan.right <= headingSpan.left || valueSpan.left >= headingSpan.right)
            faults << QStringLiteral("\"%1\" at %2-%3 mm, its heading \"%4\" at %5-%6 mm")
                          .arg(value.text())
                          .arg(valueSpan.left, 0, 'f', 1)
                          .arg(valueSpan.right, 0, 'f', 1)
                          .arg(column->heading->text().replace(u'\n', u' '))
                          .arg(headingSpan.left, 0, 'f', 1)
                          .arg(headingSpan.right, 0, 'f', 1);
    }
    return faults;
}

TEST(AnnexColumnAlignmentTest, FindsAValueBesideItsHeadingAndATextInAHeading)
{
    QFont font;
    font.setPointSizeF(7);
    const auto text = [&](const QRectF& rect, const QString& content, Qt::Alignment align) {
        PlacedText placed;
        placed.rect = rect;
        placed.lines = content.split(u'\n');
        placed.font = font;
        placed.alignment = align;
        return placed;
    };
    ReportPage page;
    // Two heading boxes sit side by side, from x 0 to 20 and 20 to 50, between y 30 and 38. Each
    // holds one heading text, and the values at y 40 lie below them.
    page.boxes << PlacedBox{{0, 30, 20, 8}, 0.2, {}} << PlacedBox{{20, 30, 30, 8}, 0.2, {}};
    page.texts << text({0.5, 30.5, 19, 7}, QStringLiteral("Nº do\nEmpenho"), Qt::AlignHCenter)
               << text({20.5, 30.5, 29, 7}, QStringLiteral("Valor"), Qt::AlignRight)
               << text({0.5, 40, 19, 4}, QStringLiteral("12"), Qt::AlignHCenter)
               << text({20.5, 40, 29, 4}, QStringLiteral("1.000,00"), Qt::AlignRight);
    EXPECT_EQ(columnFaults(page), QStringList());

    // Trace: "12" now prints from 0.5 at the left, beside the centred heading. The page line from
    // x 0 to 30 at y 31 crosses both boxes and gives two run-into faults, so there are three in
    // all.
    page.texts[2].alignment = Qt::AlignLeft;
    page.texts << text({0, 31, 30, 4}, QStringLiteral("Página 1 de 1"), Qt::AlignLeft);
    const QStringList faults = columnFaults(page);
    ASSERT_EQ(faults.size(), 3) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.filter(QStringLiteral("\"12\" at 0.5-")).size() == 1) << faults.join(u'\n').toStdString();
}

// The listings of March on the demo installation, with the options their
// windows and questions start with and the other ones: each value printed
// under a column heading sits under the heading's text, and no text runs
// into a heading.
class AnnexLayoutColumnsTest : public ::testing::Test {
protected:
    // The demo is installed once for the whole suite into a temporary folder. TearDownTestSuite
    // releases the QTemporaryDir, which removes the folder.
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        DemoInstallation(DemoOptions{folder_->path()}).install();
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::unique_ptr<QTemporaryDir> folder_;
};

std::unique_ptr<QTemporaryDir> AnnexLayoutColumnsTest::folder_;

TEST_F(AnnexLayoutColumnsTest, ValuesSitUnderTheirHeadings)
{
    test::RecordingMessageService messages;
    Tdm dm(Installation(folder_->path()), messages, [] {});
    // The working year is the fiscal year from the client record, so March is taken in the demo
    // data's year.
    dm.MEXER = dm.readClientRecord().fiscalYear;
    const AnnexSelection selection = AnnexSelection::forMonth(3, dm.MEXER);
    // The second set changes every flag shown here, so both the starting layouts and the other
    // ones are checked.
    AnnexOptions other;
    other.option = 1;
    other.hideCancellations = true;
    other.extraPayments = true;
    other.allYears = true;
    for (const char* roman : {"VII", "VIII", "IX", "X", "XII"}) {
        for (const AnnexOptions& options : {AnnexOptions{}, other}) {
            const AnnexEntry& entry = *findAnnex(QString::fromLatin1(roman));
            const AnnexData data = computeAnnex(entry, AnnexContext{dm, selection, options, QStringLiteral("Anexos")});
            const ReportDocument document = entry.layOut(data);
            ASSERT_FALSE(document.pages.isEmpty()) << roman;
            // A first page with no texts would show no faults, so it is rejected first.
            EXPECT_FALSE(document.pages.first().texts.isEmpty()) << roman;
            for (qsizetype i = 0; i < document.pages.size(); ++i) {
                const QStringList faults = columnFaults(document.pages[i]);
                // Only the first eight faults of a page are printed, to keep the failure message
                // short.
                EXPECT_TRUE(faults.isEmpty()) << "Annex " << roman << ", page " << i + 1 << ":\n"
                                              << faults.mid(0, 8).join(u'\n').toStdString();
            }
        }
    }
}

} // namespace
