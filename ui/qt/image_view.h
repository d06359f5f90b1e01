// Internal to ui/: the widget that shows a TImage's bitmap at its top left corner.
#pragma once

#include <QWidget>

class QImage;

class TImageView : public QWidget {
public:
    void SetPicture(const QImage* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_ = nullptr;
};
