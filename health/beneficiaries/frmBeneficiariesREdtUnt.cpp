#include "health/beneficiaries/frmBeneficiariesREdtUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/beneficiaries/BeneficiaryRules.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The message of each identity field whose retyped value does not match.
QString redtMensaje(const QString& AField)
{
    static const QHash<QString, QString> mensajes{
        {QStringLiteral("NumeroNit"), QStringLiteral("Por favor confirmar el Número de Identificación")},
        {QStringLiteral("TipoDoc"), QStringLiteral("Por favor confirmar el Tipo de Identificación")},
        {QStringLiteral("SexoMF"), QStringLiteral("Por favor confirmar el Género (mascúlino/Femenino)")},
        {QStringLiteral("Apellido1"), QStringLiteral("Por favor confirmar el Primer Apellido del Beneficiario")},
        {QStringLiteral("Apellido2"), QStringLiteral("Por favor confirmar el Segundo Apellido del Beneficiario")},
        {QStringLiteral("Nombre1"), QStringLiteral("Por favor confirmar el Primer Nombre del Beneficiario")},
        {QStringLiteral("Nombre2"), QStringLiteral("Por favor confirmar el Segundo Nombre del Beneficiario")},
    };
    return mensajes.value(AField);
}

QString redtValor(TClientDataSet* ds, const QString& AField)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    TField* f = ds->FindField(AField);
    return f ? f->AsString() : QString();
}

// What a control holds: a text box its text, a combo its value.
QString redtControlValor(QWidget* w)
{
    if (auto* combo = qobject_cast<ImageComboBox*>(w))
        return combo->editValue().toString();
    if (auto* text = qobject_cast<TextEdit*>(w))
        return text->text();
    return QString();
}

} // namespace

TfrmBeneficiariesREdt::TfrmBeneficiariesREdt(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesREdt"));
    setCaption(QStringLiteral("Confirmar datos Beneficiario"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    int row = 0;
    const auto add = [&](const QString& caption, QWidget* w) {
        auto* l = new QLabel(caption, this);
        l->setBuddy(w);
        g->addWidget(l, row, 0);
        g->addWidget(w, row++, 1);
    };
    const auto text = [&](const QString& name) {
        auto* e = new TextEdit(this, name);
        e->setCharCase(TEditCharCase::ecUpperCase);
        return e;
    };
    dbNumeroNit = text(QStringLiteral("dbNumeroNit"));
    add(QStringLiteral("Número"), dbNumeroNit);
    dbTipoDoc = new ImageComboBox(this, QStringLiteral("dbTipoDoc"));
    add(QStringLiteral("Tipo Documento"), dbTipoDoc);
    dbGenero = new ImageComboBox(this, QStringLiteral("dbGenero"));
    dbGenero->Items().Add(QStringLiteral("Masculino"), QStringLiteral("M"));
    dbGenero->Items().Add(QStringLiteral("Femenino"), QStringLiteral("F"));
    add(QStringLiteral("Genero"), dbGenero);
    dbApellido1 = text(QStringLiteral("dbApellido1"));
    add(QStringLiteral("1. Apellido"), dbApellido1);
    dbApellido2 = text(QStringLiteral("dbApellido2"));
    add(QStringLiteral("2. Apellido"), dbApellido2);
    dbNombre1 = text(QStringLiteral("dbNombre1"));
    add(QStringLiteral("1. Nombre"), dbNombre1);
    dbNombre2 = text(QStringLiteral("dbNombre2"));
    add(QStringLiteral("2. Nombre"), dbNombre2);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(400, 300);
}

QWidget* TfrmBeneficiariesREdt::controlOf(const QString& AField) const
{
    if (AField == QLatin1String("TipoDoc"))
        return dbTipoDoc;
    if (AField == QLatin1String("SexoMF"))
        return dbGenero;
    return findChild<QWidget*>(QStringLiteral("db") + AField);
}

void TfrmBeneficiariesREdt::doCreateForm(StringList& AParams)
{
    FTipoDoc = getClientDataSet(AParams, QStringLiteral("TipoDoc"));
    FTercero = getClientDataSet(AParams, QStringLiteral("Tercero"));
    FOriginal = getClientDataSet(AParams, QStringLiteral("Original"));
    if (TdmBase* dm = dmData()) {
        dbTipoDoc->setImages(dm->ilImages);
        dbGenero->setImages(dm->ilImages);
    }
    if (FTipoDoc && FTipoDoc->Active()) {
        FillImageComboBox(dbTipoDoc->Items(), FTipoDoc, QStringLiteral("NombreTipoDc"), QStringLiteral("TipoDocId"));
        FTipoDoc->First();
    }
    QWidget* first = nullptr;
    for (const QString& field : BeneficiaryRules::kCamposIdentidad) {
        QWidget* w = controlOf(field);
        const QString actual = redtValor(FTercero, field);
        const bool cambiado = FOriginal && actual != redtValor(FOriginal, field);
        w->setEnabled(cambiado);
        // A changed value is typed again from nothing; the others show what the record holds.
        const QVariant shown = cambiado || actual.isEmpty() ? QVariant() : QVariant(actual);
        if (auto* e = dynamic_cast<DataEditor*>(w))
            e->setEditValue(shown);
        if (cambiado && !first)
            first = w;
    }
    setFocusCtl(first ? first : btAceptar);
}

void TfrmBeneficiariesREdt::btAceptarClick()
{
    VerificarOnExits();
    for (const QString& field : BeneficiaryRules::kCamposIdentidad) {
        QWidget* w = controlOf(field);
        if (redtControlValor(w) != redtValor(FTercero, field))
            RaiseException(w, redtMensaje(field));
    }
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesREdt);
