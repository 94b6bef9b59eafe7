#pragma once

#include <QLabel>
#include <QPixmap>

// A picture control. It takes the size of the picture it is given and never
// stretches it; transparent pixels show the parent's background. Its place
// is kept in twips, as set, and shown at the nearest pixel.
class Image : public QLabel
{
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    QPixmap Picture() const;
    void SetPicture(const QPixmap &picture);
    // Shows the picture another control holds.
    void ShowPictureOf(const Image &holder);

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyGeometry();

    float m_left = 0;
    float m_top = 0;
    float m_width = 0;
    float m_height = 0;
};
