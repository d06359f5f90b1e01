// A label: a line of text that sizes itself to that text.
#pragma once

#include "control.h"
#include "font.h"

#include <optional>
#include <string>

class QLabel;

class TLabel : public TControl {
public:
    TLabel(TForm& form, const TBounds& bounds, const std::string& caption,
           const std::optional<TFont>& font = std::nullopt);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

private:
    QLabel* label_;
};
