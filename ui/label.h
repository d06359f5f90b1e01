// A label: a line of text that sizes itself to that text. It may name the control it labels,
// for screen readers.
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

    // The control this label labels: screen readers name it by the caption and relate the two.
    void SetFocusControl(const TControl& control);

private:
    // Names the focus control, if any, by the caption.
    void NameFocusControl();

    QLabel* label_;
};
