// The electronic-invoicing software registered with the tax authority ("Facturación
// Electronica"): per entry the software's identifier, PIN and password, the environment,
// the test set, the certificate that signs the documents with its password and the days
// of notice before it expires. The certificate file goes up with the save, as a stream,
// only when one was chosen or typed in the editor. The secrets are typed and shown
// masked only; the list never shows them.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kHabilitacionPrevia = QStringLiteral("Habilitación con Validación Previa");

const CatalogListSpec kFacV{
    .formClass = "TfrmInventorySettingsFacV",
    .caption = "Facturación Electronica",
    .editorClass = "TfrmInventorySettingsFacE",
    .list = {.method = "getParametrosFE", .index = "SoftFENom"},
    .columns = {{.field = "SoftFENom", .caption = "Nombre"},
                {.field = "SoftwareId", .caption = "Identificador"},
                {.field = "AmbienteFE",
                 .caption = "Tipo de Ambiente",
                 .valueMap = {{"H", "Habilitación Versión 1 FE"},
                              {"P", "Producción Versión 1 FE"},
                              {"W", "Habilitación con Validación Previa"},
                              {"X", "Produccion en habilitacion Previa"},
                              {"V", "Producción con Validación Previa"}}}},
    .editorParams = {opLine(), rowLine("SoftFENom")},
    .keyFields = {"SoftFENom"},
    .resultName = "ParametroFE",
    // Without the right an entry is only looked at: the editor opens read only.
    .gates = {{.rule = byOption("FAC"), .withheld = Act::New | Act::Delete}},
    .excelName = "ParametrosFE",
    .pick = {.supported = true,
             .resultField = "SoftFENom",
             .selectKey = QKeySequence(Qt::Key_Return),
             .alsoSelectKey = QKeySequence(Qt::Key_Tab)},
    .dataModule = makeInventorySettingsData,
};

// The alert comes 15 days before the expiry at the earliest.
void atLeastFifteenDays(CatalogEditorForm& AForm)
{
    TClientDataSet* rec = AForm.tbRegistro();
    TField* dias = rec->FieldByName(QStringLiteral("DiasAlerta"));
    if (dias->AsInteger() < 15) {
        rec->Edit();
        dias->SetAsInteger(15);
        rec->Post();
    }
}

const CatalogEditorSpec kFacE{
    .formClass = "TfrmInventorySettingsFacE",
    .caption = "Facturación Electronica",
    .page = "Parámetros",
    .dataModule = makeInventorySettingsData,
    .keys = {{"SoftFENom", EditorKey::Str}},
    .load = {.method = "getParametroFE", .params = {ctx("SoftFENom")}},
    .fields = {{.objectName = "lbSoftware", .kind = EditorKind::Display,
                .text = "Datos del Software registrado para Facturación Electrónica :"},
               {.field = "SoftFENom", .label = "Nombre :"},
               {.field = "SoftFEPin", .label = "Pin :", .beside = true},
               {.field = "SoftwareId", .label = "Identificador :"},
               {.field = "SoftFEPass", .label = "Contraseña :", .beside = true},
               {.field = "AmbienteFE", .label = "Ambiente :", .kind = EditorKind::ImageCombo,
                .items = {{"W", "Habilitación con Validación Previa"}, {"V", "Producción con Validación Previa"}}},
               {.field = "setPruebaId", .label = "Set Pruebas :"},
               {.objectName = "lbCertificado", .kind = EditorKind::Display,
                .text = "Certificado Digital para firmar las facturas y notas"},
               {.field = "CertName", .label = "Certificado :"},
               {.field = "CertPass", .label = "Contraseña :"},
               {.field = "DiasAlerta", .label = "Alerta a :", .kind = EditorKind::Spin, .minValue = 0,
                .maxValue = 1000000000, .unit = "Día(s) para el Vencimiento"}},
    .newDefaults = {{"DiasAlerta", 15}},
    .lockedOnModify = {"dbSoftFENom"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbSoftFENom", .message = "No se ha especificado el Nombre del Software registrado"},
                 {.objectName = "dbSoftFEPin", .message = "No se ha especificado el Pin del Software registrado"},
                 {.objectName = "dbSoftwareId", .message = "No se ha especificado el Identificador del Software registrado"}},
    .saveMethod = "ActualizarParametroFE",
    .resultName = "ParametroFE",
    .gate = byOption("FAC"),
    .gateDisablesPage = true,
    .extraChecks = atLeastFifteenDays,
};

class TfrmInventorySettingsFacE : public CatalogEditorForm {
public:
    explicit TfrmInventorySettingsFacE(QObject* AOwner = nullptr) : CatalogEditorForm(kFacE, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        CatalogEditorForm::doCreateForm(AParams);
        showTestSet(text(QStringLiteral("AmbienteFE")) == QStringLiteral("W"));
    }

    // A certificate was chosen or typed since the editor opened.
    bool FCertificado = false;

protected:
    void afterBuild() override
    {
        for (const char* name : {"dbSoftFEPin", "dbSoftFEPass", "dbCertPass"})
            if (auto* ed = qobject_cast<QLineEdit*>(control(QString::fromLatin1(name))))
                ed->setEchoMode(QLineEdit::Password);
        auto* cert = qobject_cast<QLineEdit*>(requireControl(QStringLiteral("dbCertName")));
        QAction* browse = cert->addAction(QIcon(), QLineEdit::TrailingPosition);
        browse->setObjectName(QStringLiteral("btCertificado"));
        browse->setText(QStringLiteral("..."));
        connect(browse, &QAction::triggered, this, guardedSlot([this](bool) { chooseCertificate(); }));
        DataEditor::of(cert)->OnValidate = [this](QVariant&, QString&, bool&) { FCertificado = true; };
        DataEditor::of(requireControl(QStringLiteral("dbAmbienteFE")))->OnValidate = [this](QVariant& value, QString&, bool&) {
            environmentChosen(value.toString());
        };
        // Accept takes the certificate along when one was given.
        disconnect(btAceptar(), &QPushButton::clicked, nullptr, nullptr);
        connect(btAceptar(), &QPushButton::clicked, this, guardedSlot([this](bool) { acceptEntry(); }));
    }

private:
    QString text(const QString& AField)
    {
        TClientDataSet* rec = tbRegistro();
        TField* f = rec->Active() ? rec->FindField(AField) : nullptr;
        return f && !rec->IsEmpty() ? f->AsString() : QString();
    }

    void showTestSet(bool AShown) { setFieldShown(QStringLiteral("setPruebaId"), AShown); }

    // The combo shows the environment's text; the test set belongs to "W" alone.
    void environmentChosen(const QString& AShown)
    {
        const bool testing = AShown == kHabilitacionPrevia || AShown == QStringLiteral("W");
        if (!testing) {
            TClientDataSet* rec = tbRegistro();
            if (TField* f = rec->FindField(QStringLiteral("setPruebaId")); f && !f->AsString().isEmpty()) {
                if (rec->State() != dsEdit && rec->State() != dsInsert)
                    rec->Edit();
                f->SetAsString(QString());
            }
        }
        showTestSet(testing);
    }

    void chooseCertificate()
    {
        const QString file = MessageService::instance().getOpenFileName(
            QStringLiteral("Certificado Digital"), QString(),
            QStringLiteral("Todos los Archivos (*.*)|*.*|Certificados Digitales (*.cer)|*.cer"));
        if (file.isEmpty())
            return;
        TClientDataSet* rec = tbRegistro();
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
        rec->FieldByName(QStringLiteral("CertName"))->SetAsString(file);
        FCertificado = true;
    }

    // Without a certificate given the table's save runs; with one, the same save carries
    // "ActualizaCert" and the file's bytes, read whole before anything is sent.
    void acceptEntry()
    {
        if (!FCertificado || !btAceptar()->isEnabled()) {
            btAceptarClick();
            return;
        }
        QWidget* focused = focusWidget();
        if (focused && isAncestorOf(focused))
            VerificarOnExits(focused);
        for (const Required& r : spec().required)
            VerificarRequerido(requireControl(r.objectName), r.message);
        atLeastFifteenDays(*this);
        TClientDataSet* rec = tbRegistro();
        if (rec->State() == dsEdit || rec->State() == dsInsert)
            rec->Post();
        const QString path = qobject_cast<QLineEdit*>(requireControl(QStringLiteral("dbCertName")))->text();
        {
            TTCPClientCall call(svrCont(), spec().saveMethod, QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Registro"), rec);
            call->AddParam(QStringLiteral("Operacion"), int(FOperacion()));
            call->AddParam(QStringLiteral("ActualizaCert"), QStringLiteral("S"));
            const auto certificate =
                ServerFiles::attachFile(call.client(), path, {.stream = QStringLiteral("Certificado"), .fileName = QString()});
            call->getDataSet(tbTrabajo());
        }
        AddResultParam(spec().resultName, tbTrabajo(), true);
        AddResultParam(QStringLiteral("Operacion"), int(FOperacion()));
        afterSave();
    }
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kFacV);
QUORLA_REGISTER_FORM(TfrmInventorySettingsFacE);
