#include "Image.h"

#include "Twips.h"

#include <QMouseEvent>

Image::Image(QWidget *parent)
    : QLabel(parent)
{
}

QPixmap Image::Picture() const
{
    return pixmap();
}

void Image::SetPicture(const QPixmap &picture)
{
    setPixmap(picture);
    // In units: a picture painted at twice the size for a sharper screen
    // takes the same place.
    const QSizeF size = picture.deviceIndependentSize();
    m_width = Twips::fromPixels(qRound(size.width()));
    m_height = Twips::fromPixels(qRound(size.height()));
    applyGeometry();
}

void Image::ShowPictureOf(const Image &holder)
{
    SetPicture(holder.Picture());
}

float Image::Left() const
{
    return m_left;
}
float Image::Top() const
{
    return m_top;
}
float Image::Width() const
{
    return m_width;
}
float Image::Height() const
{
    return m_height;
}

void Image::Move(float left, float top)
{
    Move(left, top, m_width, m_height);
}

void Image::Move(float left, float top, float width, float height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button: the click counts where the mouse is let go over the picture.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    QLabel::mouseReleaseEvent(event);
}

void Image::applyGeometry()
{
    setGeometry(Twips::toPixelRect(m_left, m_top, m_width, m_height));
}
