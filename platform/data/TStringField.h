#pragma once

#include "platform/data/TField.h"

// A character field of Size characters: it reads a CHAR column of exactly that width.
class TStringField : public TField {
public:
    explicit TStringField(TComponent* owner);

protected:
    bool acceptsColumn(const dbase::Column& column, std::string& expected) const override;
    int defaultDisplayWidth() const override;
};
