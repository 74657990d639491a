#include "framework/formfoundation/FormHost.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

#include <QDebug>
#include <QPointer>

IFormHost::~IFormHost() = default;

FormUnavailable::FormUnavailable(const QString& AClassName, const QString& AReason)
    : AppError(plainMessage()), m_className(AClassName)
{
    qWarning().noquote() << "Formulario no disponible:" << AClassName << "-" << AReason;
}

QString FormUnavailable::plainMessage()
{
    return QStringLiteral("Esta opción no está disponible en esta versión del programa.");
}

QString FormUnavailable::messageFor(const QString& ACaption)
{
    const QString caption = QString(ACaption).remove(QLatin1Char('&')).trimmed();
    return caption.isEmpty() ? plainMessage() : caption + QStringLiteral("\n\n") + plainMessage();
}

TfrmBase* IFormHost::makeForm(const QString& AClassName, QObject* AOwner)
{
    TfrmBase* form = FormRegistry::create(AClassName, AOwner);
    if (!form)
        throw FormUnavailable(AClassName, QStringLiteral("no se encontró la definición de clase del formulario"));
    return form;
}

bool IFormHost::isSingleInstance(const QString& AClassName)
{
    const QString up = AClassName.toUpper();
    return up == QLatin1String("TFRMPRODUCTCATALOGVIEW") || up == QLatin1String("TFRMTHIRDPARTYREGISTRYVIEW")
           || up == QLatin1String("TFRMCHARTOFACCOUNTSVIEW");
}

TfrmBase* IFormHost::keptInstance(const QString& AClassName) const
{
    return FKept.value(AClassName.toUpper()).data();
}

void IFormHost::freeKeptInstances()
{
    const auto kept = FKept;
    FKept.clear();
    for (const QPointer<TfrmBase>& f : kept)
        delete f.data();
}

TfrmBase* IFormHost::createRequested(const QString& AClassName, StringList* ACreateParams, TProcFrmBase AProcClose,
                                     QObject* AOwner, QObject* ADefaultOwner, bool* AReused,
                                     const std::function<void(TfrmBase&)>& ABeforeStart)
{
    const bool single = !AOwner && isSingleInstance(AClassName);
    const QString key = AClassName.toUpper();
    TfrmBase* form = single ? keptInstance(AClassName) : nullptr;
    const bool reused = form != nullptr;
    if (!form) {
        form = makeForm(AClassName, AOwner ? AOwner : ADefaultOwner);
        if (AOwner || single)
            form->setFreeOnClose(false);
        if (single)
            FKept.insert(key, form);
    }
    if (AReused)
        *AReused = reused;
    try {
        if (ABeforeStart)
            ABeforeStart(*form);
        // A kept instance takes the new finish callback; it is not built again.
        startForm(*form, Placement::Created, ACreateParams, std::move(AProcClose), !reused);
    } catch (...) {
        if (!reused) {
            if (single)
                FKept.remove(key);
            delete form;
        }
        throw;
    }
    return form;
}

void IFormHost::startForm(TfrmBase& AForm, Placement APlacement, StringList* ACreateParams, TProcFrmBase AProcClose,
                          bool ABuild)
{
    AForm.doCreateFrmbase = [this](const QString& l, const QString& c, StringList* p, TProcFrmBase cb, QObject* o) {
        return createForm(l, c, p, std::move(cb), o);
    };
    AForm.doOpenFrmBase = [this](const QString& l, const QString& c, bool same, StringList* p, TProcFrmBase cb) {
        return openForm(l, c, same, p, std::move(cb));
    };
    AForm.doCloseForm = std::move(AProcClose);
    AForm.setDataModuleBase(sessionData());
    if (APlacement == Placement::Docked)
        wireDocked(AForm);
    prepareForm(AForm);
    if (ABuild) {
        StringList none;
        AForm.doCreateForm(ACreateParams ? *ACreateParams : none);
    }
}

void IFormHost::wireDocked(TfrmBase& AForm)
{
    AForm.doChangeCaption = [this](QObject* sender, StringList&) {
        if (auto* form = qobject_cast<TfrmBase*>(sender))
            formCaptionChanged(*form);
    };
    AForm.doAfterCloseForm = [this](QObject* sender, StringList& results) {
        if (auto* form = qobject_cast<TfrmBase*>(sender))
            formClosed(*form, results);
    };
}
