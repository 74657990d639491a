#include "health/beneficiaries/frmBeneficiariesRCodUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/ScannerKeyTranslator.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrmBeneficiariesRCod::TfrmBeneficiariesRCod(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesRCod"));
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
    g->setRowStretch(row, 1);
    setFocusCtl(this);
    resize(420, 300);
}

void TfrmBeneficiariesRCod::doCreateForm(StringList& AParams)
{
    FTipoDoc = getClientDataSet(AParams, QStringLiteral("TipoDoc"));
    FTercero = getClientDataSet(AParams, QStringLiteral("Tercero"));
}

bool TfrmBeneficiariesRCod::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Esc still closes the dialog; every other key is the scanner's.
        if (key->key() != Qt::Key_Escape) {
            guarded([&] { FormKeyDown(ScannerKeyTranslator::virtualKey(*key)); });
            return true;
        }
    }
    return TfrmBase::event(e);
}

void TfrmBeneficiariesRCod::FormKeyDown(int AKey)
{
    FCaptura.key(AKey);
    mostrar();
}

void TfrmBeneficiariesRCod::mostrar()
{
    dbNumeroNit->setText(FCaptura.numeroNit);
    dbApellido1->setText(FCaptura.apellido1);
    dbApellido2->setText(FCaptura.apellido2);
    dbNombre1->setText(FCaptura.nombre1);
    dbNombre2->setText(FCaptura.nombre2);
    dbGeneroFM->setText(FCaptura.genero);
    Nacimiento->setText(FCaptura.nacimiento);
}

void TfrmBeneficiariesRCod::DoClose(TCloseAction& Action)
{
    entregar();
    TfrmBase::DoClose(Action);
}

void TfrmBeneficiariesRCod::doDestroyFrm(StringList&)
{
    entregar();
}

void TfrmBeneficiariesRCod::entregar()
{
    // A reader closed before any field was read leaves the record as it was.
    if (FEntregado || !FTercero || !FTercero->Active() || FCaptura.separators() == 0)
        return;
    FEntregado = true;
    TClientDataSet& tercero = *FTercero;
    if (tercero.State() == dsBrowse)
        tercero.Edit();
    const auto put = [&](const char* field, const QString& value) {
        if (TField* f = tercero.FindField(QString::fromLatin1(field)))
            f->SetAsString(value);
    };
    put("NumeroNit", dbNumeroNit->text());
    put("Nombre1", dbNombre1->text());
    put("Nombre2", dbNombre2->text());
    put("Apellido1", dbApellido1->text());
    put("Apellido2", dbApellido2->text());
    put("SexoMF", dbGeneroFM->text());
    const QDateTime nacimiento = FCaptura.fechaNacimiento();
    if (nacimiento.isValid())
        if (TField* f = tercero.FindField(QStringLiteral("FechaNac")))
            f->SetAsDateTime(nacimiento);
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesRCod);
