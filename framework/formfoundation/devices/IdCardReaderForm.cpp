#include "framework/formfoundation/devices/IdCardReaderForm.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

IdCardReaderForm::IdCardReaderForm(const IdCardReaderSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    setObjectName(FSpec.formClass);
    setFormClassName(FSpec.formClass);
    setCaption(QStringLiteral("Datos Lector de Códigos de Barra"));
    setKeyPreview(true);
    // The boxes only show: every key goes to the form.
    setFocusPolicy(Qt::StrongFocus);
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcLectura"));
    v->addWidget(pages);
    TabSheet* page = pages->addSheet(QStringLiteral("tsLectura"), QStringLiteral(" Datos Lectura "));
    auto* g = new QGridLayout(page);
    int row = 0;
    const auto box = [&](const QString& caption, const QString& name) {
        auto* e = new TextEdit(page, name);
        e->setCharCase(TEditCharCase::ecUpperCase);
        e->setEnabled(false);
        auto* l = new QLabel(caption, page);
        l->setBuddy(e);
        g->addWidget(l, row, 0);
        g->addWidget(e, row++, 1);
        return e;
    };
    dbNumeroNit = box(QStringLiteral("Número"), QStringLiteral("dbNumeroNit"));
    dbApellido1 = box(QStringLiteral("1. Apellido"), QStringLiteral("dbApellido1"));
    dbApellido2 = box(QStringLiteral("2. Apellido"), QStringLiteral("dbApellido2"));
    dbNombre1 = box(QStringLiteral("1. Nombre"), QStringLiteral("dbNombre1"));
    dbNombre2 = box(QStringLiteral("2. Nombre"), QStringLiteral("dbNombre2"));
    dbGeneroFM = box(QStringLiteral("Genero"), QStringLiteral("dbGeneroFM"));
    Nacimiento = box(QStringLiteral("Nacimiento :"), QStringLiteral("Nacimiento"));
    TipoSangre = box(QStringLiteral("Tipo de &Sangre :"), QStringLiteral("TipoSangre"));
    TipoSangre->setVisible(false);
    if (auto* l = qobject_cast<QLabel*>(g->itemAtPosition(row - 1, 0)->widget()))
        l->setVisible(false);
    g->setRowStretch(row, 1);
    setFocusCtl(this);
    resize(420, 300);
}

void IdCardReaderForm::doCreateForm(StringList& AParams)
{
    FTipoDoc = getClientDataSet(AParams, QStringLiteral("TipoDoc"));
    FTercero = getClientDataSet(AParams, QStringLiteral("Tercero"));
}

bool IdCardReaderForm::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress && FSpec.keyCode) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Esc still closes the dialog; every other key is the scanner's.
        if (key->key() != Qt::Key_Escape) {
            guarded([&] { FormKeyDown(FSpec.keyCode(*key)); });
            return true;
        }
    }
    return TfrmBase::event(e);
}

void IdCardReaderForm::FormKeyDown(int AKey)
{
    FLectura.key(AKey);
    mostrar();
}

void IdCardReaderForm::mostrar()
{
    dbNumeroNit->setText(FLectura.numeroNit);
    dbApellido1->setText(FLectura.apellido1);
    dbApellido2->setText(FLectura.apellido2);
    dbNombre1->setText(FLectura.nombre1);
    dbNombre2->setText(FLectura.nombre2);
    dbGeneroFM->setText(FLectura.genero);
    Nacimiento->setText(FLectura.nacimiento);
}

void IdCardReaderForm::DoClose(TCloseAction& Action)
{
    entregar();
    TfrmBase::DoClose(Action);
}

void IdCardReaderForm::doDestroyFrm(StringList&)
{
    entregar();
}

void IdCardReaderForm::entregar()
{
    // Once, whichever comes first: the window closing or the form going.
    if (FEntregado || !FTercero || !FTercero->Active())
        return;
    if (!FSpec.writeUnread && FLectura.separators() == 0)
        return;
    FEntregado = true;
    writeIdCard(FLectura, FSpec.targets, *FTercero);
}

IdCardReaderRegistrar::IdCardReaderRegistrar(const IdCardReaderSpec& ASpec)
{
    const IdCardReaderSpec* spec = &ASpec;
    FormRegistry::registerClass(
        ASpec.formClass, [spec](QObject* owner) -> TfrmBase* { return new IdCardReaderForm(*spec, owner); },
        FormRegistry::originOf(this));
}
