// Thousands of random actions on the rowsort window; after each ordering the second grid holds
// the loaded rows, each once, by descending row maximum, and every paste arrives as the table of
// texts says or is refused whole.
#include "display_form.h"
#include "errors.h"
#include "hostile_texts.h"
#include "main_form.h"
#include "monkey.h"
#include "real_text.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <QWidget>

namespace {

using TRows = std::vector<std::vector<Extended>>;

class RowsortMonkey : public TOpenWindowWithComma<TForm1> {
protected:
    // The matrix a press of "Вычислить" will load, or nothing when a cell will not read.
    std::optional<TRows> LoadableRows() const {
        // A count below 1 still gives a value, with no rows or with empty ones, because there is
        // no cell that could fail to read. Only an unreadable cell gives nothing, and the first
        // one ends the search.
        TRows rows;
        for (int j = 1; j <= form.Store.M; ++j) {
            rows.emplace_back();
            for (int i = 1; i <= form.Store.N; ++i) {
                try {
                    rows.back().push_back(StrToFloat(form.StringGrid1.Cells(i, j)));
                } catch (const TConvertError&) {
                    return std::nullopt;
                }
            }
        }
        return rows;
    }

    void ExpectOrdered(TRows loaded) const {
        // This also protects the maximum below, which would dereference the end of an empty row.
        if (form.Store.N < 1 || form.Store.M < 1)
            return; // nothing was ordered
        TRows ordered;
        for (int j = 1; j <= form.Store.M; ++j) {
            ordered.emplace_back();
            for (int i = 1; i <= form.Store.N; ++i) {
                ordered.back().push_back(form.Store.B[i][j]);
                // The shown text must be the formatted value of B, so a grid left over from an
                // earlier press is caught even when B is right. A failed ASSERT leaves only this
                // helper; the test loop stops at its own HasFailure check.
                ASSERT_EQ(form.StringGrid2.Cells(i, j), FloatToStr(form.Store.B[i][j]));
            }
        }
        const auto largest = [](const std::vector<Extended>& row) {
            return *std::max_element(row.begin(), row.end());
        };
        for (std::size_t k = 1; k < ordered.size(); ++k)
            ASSERT_GE(largest(ordered[k - 1]), largest(ordered[k])) << "descending row maxima";
        // Sorting both sides removes the order, already checked above, but keeps repeats: a row
        // loaded twice must appear twice. Both are local copies, so nothing else is reordered.
        std::sort(loaded.begin(), loaded.end());
        std::sort(ordered.begin(), ordered.end());
        ASSERT_EQ(ordered, loaded) << "each loaded row once";
    }
};

TEST_F(RowsortMonkey, RandomActionsKeepTheOrderingSound) {
    std::mt19937 rng(MonkeySeed());
    TActionClock clock;
    for (int action = 0; action < MonkeyActions(); ++action) {
        SCOPED_TRACE("action " + std::to_string(action));
        // Pasting into a count field and pressing Button2 have two chances in seven each; the
        // other three actions have one, the copy from the second grid falling under default.
        switch (Pick(rng, 7)) {
        case 0:
        case 1: {
            TEdit& field = Pick(rng, 2) ? form.Edit1 : form.Edit2;
            // Two pastes in three are whole numbers from -2 to 11, which fall on both sides of the
            // limits 0 and 10.
            const THostileText text = Pick(rng, 3)
                                          ? NumberText(std::to_string(Pick(rng, 14) - 2), true)
                                          : RandomFieldText(rng);
            clock.Run([&] { PasteHostile(field, text); });
            break;
        }
        case 2:
            clock.Run([&] { Click(form.Button1); });
            break;
        case 3:
        case 4: {
            // Read before the press, so that the expectation comes from the cells as the press
            // finds them.
            const std::optional<TRows> loaded = LoadableRows();
            clock.Run([&] { Click(form.Button2); });
            const std::vector<std::string> reports = errors.Take();
            // Works both ways: an unreadable cell must be reported, and a readable matrix must
            // raise no report.
            ASSERT_EQ(reports.empty(), loaded.has_value()) << Abbreviated(reports);
            if (loaded)
                ExpectOrdered(*loaded);
            break;
        }
        case 5:
            // A grid with nothing but its fixed cells has no cell to paste into, and Pick would be
            // asked to choose from an empty range.
            if (form.StringGrid1.ColCount() > form.StringGrid1.FixedCols() &&
                form.StringGrid1.RowCount() > form.StringGrid1.FixedRows()) {
                const int col =
                    form.StringGrid1.FixedCols() +
                    Pick(rng, form.StringGrid1.ColCount() - form.StringGrid1.FixedCols());
                const int row =
                    form.StringGrid1.FixedRows() +
                    Pick(rng, form.StringGrid1.RowCount() - form.StringGrid1.FixedRows());
                const THostileText text = RandomFieldText(rng);
                clock.Run([&] { PasteHostileIntoCell(form.StringGrid1, col, row, text); });
            }
            break;
        default:
            clock.Run([&] {
                PressKey(form.StringGrid2, Qt::Key_A, Qt::ControlModifier);
                PressKey(form.StringGrid2, Qt::Key_C, Qt::ControlModifier);
            });
            break;
        }
        ASSERT_FALSE(HasFailure());
        // Drops what this action reported, or the next press of Button2 would be blamed for it.
        errors.Take();
        ASSERT_TRUE(form.Widget()->isVisible());
    }
    clock.Record();
}

} // namespace
