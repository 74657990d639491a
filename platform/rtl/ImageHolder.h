#pragma once
// A picture that rides as the object of a parameter line (objects on lines are
// QObjects): the page just scanned, handed to the image dialog on the line "Imagen".
// Readers take it back with of().
#include <QImage>
#include <QObject>

class ImageHolder : public QObject {
public:
    explicit ImageHolder(QImage AImage = QImage(), QObject* parent = nullptr) : QObject(parent), image(std::move(AImage)) {}
    QImage image;

    // The picture the object holds; nullptr when it is no ImageHolder.
    static const QImage* of(const QObject* o)
    {
        auto* h = dynamic_cast<const ImageHolder*>(o);
        return h ? &h->image : nullptr;
    }
    // The same, to draw into.
    static QImage* of(QObject* o)
    {
        auto* h = dynamic_cast<ImageHolder*>(o);
        return h ? &h->image : nullptr;
    }
};
