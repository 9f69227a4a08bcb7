#pragma once

#include <QPushButton>

#include <cstdint>
#include <functional>

struct ButtonFaceSet;

// A push button that Enter presses while it has focus, as on every desktop;
// it is never a window's default button, so Enter elsewhere does nothing.
// Skinned, it paints the skin's built-in faces where they fit it (its place
// and height, the colour behind it, a scale factor of 1, the Fusion style
// that draws its label and focus frame), and takes the skin's style sheet
// where they do not.
class PushButton : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent);

    // The plain colour the button stands on, 0xRRGGBB; none by default.
    void setBackdrop(std::uint32_t rgb);

    // Skins the button; `styleSheet` gives the skin's sheet when the faces do not fit.
    void skin(std::function<QString()> styleSheet);

    // Whether it paints the skin, from its faces or under the sheet.
    bool skinned() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const ButtonFaceSet* fittingFaces() const;
    void takeStyleSheet();

    bool hasBackdrop_ = false;
    std::uint32_t backdrop_ = 0;
    const ButtonFaceSet* faces_ = nullptr;
    std::function<QString()> styleSheet_;
};
