#include "health/formengine/SubFormProtocol.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/rtl/StringList.h"

namespace SubForm {

int operation(const StringList& params)
{
    return params.values(QStringLiteral("Operacion")).trimmed().toInt();
}

QImage* picture(const StringList& params)
{
    int i = params.indexOfName(QStringLiteral("Image"));
    if (i < 0)
        i = params.indexOf(QStringLiteral("Image"));
    return i < 0 ? nullptr : ImageHolder::of(params.objects(i));
}

void send(TfrmBase* page, Operation op)
{
    if (!page)
        return;
    StringList params{QStringLiteral("Operacion=") + QString::number(int(op))};
    page->doUpdateForm(params);
}

QString give(TfrmBase* page, const QString& name)
{
    if (!page)
        return {};
    send(page, Give);
    // The value is everything after the first "=", line breaks and all.
    const StringList& results = page->Results();
    const int i = results.indexOfName(name);
    return i < 0 ? QString() : results.valueFromIndex(i);
}

void set(TfrmBase* page, const QString& name, const QString& text)
{
    if (!page)
        return;
    StringList params{QStringLiteral("Operacion=") + QString::number(int(Set))};
    params.add(name + QLatin1Char('=') + text);
    page->doUpdateForm(params);
}

QImage render(TfrmBase* page, const QSize& size)
{
    if (!page)
        return {};
    QImage blank(size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    ImageHolder picture(blank);
    StringList params{QStringLiteral("Operacion=") + QString::number(int(Render))};
    params.addObject(QStringLiteral("Image="), &picture);
    page->doUpdateForm(params);
    return picture.image;
}

} // namespace SubForm
