#pragma once

#include <string>
#include <string_view>

// A declared column type as the engine reports it: "CHAR(50)" is CHAR of width 50,
// "NUMERIC(9,0)" NUMERIC of width 9; an expression's empty type has an empty name.
struct ColumnType {
    std::string name; // upper case
    int width = -1;   // -1 when none is given

    static ColumnType parse(std::string_view declared);
};
