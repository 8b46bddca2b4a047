/*
 * Turns numeric cells into doubles or display text. For text, TField's TextAt filters out NULL and
 * absent rows before calling cellText, which hands the number to formatGeneral; AsFloat bypasses
 * that path and makes the same checks itself.
 */
#include "TFloatField.h"

#include "dbase/ResultSet.h"
#include "platform/data/ColumnType.h"
#include "platform/data/TDataSet.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace {

// The user's decimal separator, read once: the grids format many cells.
const ShortString& decimalSeparator() {
    // Being static, the separator does not follow a change of the system setting while the program
    // runs.
    static const ShortString separator = ShortString::fromQString(QLocale::system().decimalPoint());
    return separator;
}

} // namespace

TFloatField::TFloatField(TComponent* owner) : TField(owner) {
    setSize(0);
    setAlignment(taRightJustify);
}

double TFloatField::AsFloat() const {
    const int row = DataSet() ? DataSet()->RecNo() : -1;
    const dbase::ResultSet* rows = boundRows(row);
    if (!rows || rows->isNull(static_cast<std::size_t>(row), boundColumn()))
        return 0;
    return rows->number(static_cast<std::size_t>(row), boundColumn());
}

ShortString TFloatField::formatGeneral(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0) // -0 too
        return "0";
    // %.15g without the C library's locale: digits, '.', and e+NN / e-NN.
    char buffer[64];
    // The longest output at 15 digits, such as -1.23456789012345e-308, takes 22 characters, so the
    // buffer suffices and only the end pointer is used.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    const std::string_view printed(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t exponentAt = printed.find('e');
    std::string text;
    for (const char c : printed.substr(0, exponentAt)) {
        if (c == '.')
            text += decimalSeparator().bytes();
        else
            text += c;
    }
    if (exponentAt != std::string_view::npos) {
        int exponent = 0;
        const std::string_view digits = printed.substr(exponentAt + 1);
        // std::from_chars accepts a leading minus but not a plus, so the plus is skipped.
        const char* first = digits.data() + (digits.front() == '+' ? 1 : 0);
        std::from_chars(first, digits.data() + digits.size(), exponent);
        // Going through an int drops the padding zeros: 1.5e-07 ends as "1,5E-7" with a comma
        // separator, and 1e+20 as "1E20".
        text.append("E").append(std::to_string(exponent));
    }
    return ShortString::fromBytes(text);
}

ShortString TFloatField::cellText(const dbase::ResultSet& rows, std::size_t row, int column) const {
    return formatGeneral(rows.number(row, column));
}

bool TFloatField::acceptsColumn(const dbase::Column& column, std::string& expected) const {
    const ColumnType type = ColumnType::parse(column.declaredType);
    // The width is ignored, so NUMERIC(9,0) and a bare FLOAT both pass.
    if (type.name == "NUMERIC" || type.name == "FLOAT")
        return true;
    expected = "NUMERIC ou FLOAT";
    return false;
}

int TFloatField::defaultDisplayWidth() const {
    return 10;
}
