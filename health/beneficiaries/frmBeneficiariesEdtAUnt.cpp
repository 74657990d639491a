#include "health/beneficiaries/frmBeneficiariesEdtAUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/lookupcore/LookupBinder.h"
#include "health/beneficiaries/ArchiveScans.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QToolButton>

namespace {

const CatalogEditorSpec kEdtA{
    .formClass = "TfrmBeneficiariesEdtA",
    .caption = "Historia Clínica",
    .page = " Archivo Historia Clínica ",
    .dataModule = makeBeneficiariesData,
    .keys = {"ArchivoId"},
    .load = {.method = "getArchivoHistoria", .params = {ctx("ArchivoId")}, .target = "tbArchivo"},
    .fields = {{.objectName = "dbHistoriaId", .field = "NumeroNit", .label = "&Historia :", .kind = EditorKind::Lookup,
                .lookup = "BuscarBeneficiario", .nameField = "NombreBen", .upperCase = true},
               {.objectName = "dbAsunto", .field = "Asunto", .label = "&Asunto :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbArchivo", .field = "Archivo", .label = "&Estante :"},
               {.objectName = "dbCaja", .field = "Caja", .label = "&Bandeja :"},
               {.objectName = "dbCarpeta", .field = "Carpeta", .label = "&Caja :"},
               {.objectName = "dbLegajo", .field = "Legajo", .label = "&Legajo :"},
               {.objectName = "edArchivo", .field = "NombreArch", .label = "A&rchivo :"}},
    .lockedOnModify = {"edArchivo"},
    .required = {{.objectName = "dbHistoriaId", .message = "No se ha especificado la identificación del usuario"},
                 {.objectName = "dbAsunto", .message = "No se ha especificado el asunto del archivo a cargar"}},
    .saveMethod = "ActualizarArchivoHistoria",
    .resultName = "Archivo",
};

const QString kEdtAFiltro =
    QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos pdf|*.pdf|Imagenes|*.jpg;*.jpeg;*.png;*.bmp");

} // namespace

TfrmBeneficiariesEdtA::TfrmBeneficiariesEdtA(QObject* AOwner) : CatalogEditorForm(kEdtA, AOwner)
{
    // The scans are always looked for here: an entry's stored file name may come from
    // another workstation and never points this one at another folder.
    m_carpeta = ArchiveScans::folder();
}

void TfrmBeneficiariesEdtA::afterBuild()
{
    QWidget* edit = requireControl(QStringLiteral("edArchivo"));
    btArchivo = new QToolButton(edit->parentWidget());
    btArchivo->setObjectName(QStringLiteral("btArchivo"));
    btArchivo->setText(QStringLiteral("..."));
    if (auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout())) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
        grid->addWidget(btArchivo, row, column + 1, Qt::AlignLeft);
    }
    connect(btArchivo, &QToolButton::clicked, this, guardedSlot([this](bool) { btArchivoClick(); }));
    auto* historia = static_cast<LookupComboBox*>(requireControl(QStringLiteral("dbHistoriaId")));
    historia->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbHistoriaIdValidate(v, t, e); };
    markCodeBox(*historia);
}

void TfrmBeneficiariesEdtA::setField(const QString& AField, const QVariant& AValue)
{
    TClientDataSet* rec = tbRegistro();
    TField* field = rec->FindField(AField);
    if (!field)
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    field->SetValue(AValue);
}

void TfrmBeneficiariesEdtA::CrearRegistroNuevo()
{
    CatalogEditorForm::CrearRegistroNuevo();
    // The next scan waiting, and its patient from the leading digits of its name.
    const QString scan = ArchiveScans::firstScan(m_carpeta);
    if (scan.isEmpty())
        return;
    const QString nombre = QFileInfo(scan).fileName();
    const QString numero = ArchiveScans::leadingDigits(nombre);
    TClientDataSet* rec = tbRegistro();
    rec->Edit();
    if (!numero.isEmpty()) {
        TClientDataSet* ben = tbTrabajo();
        if (ArchiveScans::findPatient(svrCont(), ben, ArchiveScans::PatientQuery::Number, numero)) {
            setField(QStringLiteral("HistoriaId"), qlonglong(ben->FieldByName(QStringLiteral("HistoriaId"))->AsLargeInt()));
            setField(QStringLiteral("NumeroNit"), numero);
            setField(QStringLiteral("NombreBen"), ben->FieldByName(QStringLiteral("NombreBen"))->AsString());
        }
    }
    setField(QStringLiteral("NombreArch"), m_carpeta + nombre);
    m_scanDe = numero;
    rec->Post();
}

void TfrmBeneficiariesEdtA::ModificarRegistro()
{
    CatalogEditorForm::ModificarRegistro();
    // The file of an existing entry cannot change.
    btArchivo->setEnabled(false);
}

void TfrmBeneficiariesEdtA::EliminarRegistro()
{
    CatalogEditorForm::EliminarRegistro();
    btArchivo->setEnabled(false);
}

void TfrmBeneficiariesEdtA::btArchivoClick()
{
    if (FOperacion() != rcAdd)
        return;
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Archivo"), m_carpeta, kEdtAFiltro);
    if (path.isEmpty())
        return;
    setField(QStringLiteral("NombreArch"), path);
    // Chosen by the user: it stays whoever the patient is.
    m_scanDe.clear();
}

void TfrmBeneficiariesEdtA::dbHistoriaIdValidate(QVariant& AValue, QString& AError, bool& AFailed)
{
    const QString numero = AValue.toString().trimmed();
    if (numero.isEmpty())
        return;
    auto* combo = static_cast<LookupComboBox*>(requireControl(QStringLiteral("dbHistoriaId")));
    try {
        // The document type is the second column of the patient's row in the drop-down.
        LookupBinder* binder = binderOf(combo);
        const QVariant tipo = binder ? binder->highlightedValue(combo, 1) : QVariant();
        TClientDataSet* ben = tbTrabajo();
        if (!ArchiveScans::findPatient(svrCont(), ben, ArchiveScans::PatientQuery::NumberThenType, numero,
                                       tipo.isNull() ? QString() : tipo.toString())) {
            AError = QStringLiteral("El número de Identificación especificado no fue encontrado.");
            AFailed = true;
            return;
        }
        setField(QStringLiteral("HistoriaId"), qlonglong(ben->FieldByName(QStringLiteral("HistoriaId"))->AsLargeInt()));
        setField(QStringLiteral("NombreBen"), ben->FieldByName(QStringLiteral("NombreBen"))->AsString());
        // A new entry takes the patient's scan waiting in the folder, when there is one.
        if (FOperacion() == rcAdd) {
            if (const QString scan = ArchiveScans::firstScan(m_carpeta, numero); !scan.isEmpty()) {
                setField(QStringLiteral("NombreArch"), m_carpeta + QFileInfo(scan).fileName());
                m_scanDe = numero;
            } else if (!m_scanDe.isEmpty() && m_scanDe != numero) {
                // The scan taken for another patient's number is not this patient's record.
                setField(QStringLiteral("NombreArch"), QVariant());
                m_scanDe.clear();
            }
        }
    } catch (const AppError& e) {
        AError = e.message();
        AFailed = true;
    }
}

void TfrmBeneficiariesEdtA::afterSave()
{
    TClientDataSet* rec = tbRegistro();
    const QString path = rec->FindField(QStringLiteral("NombreArch"))
                             ? rec->FieldByName(QStringLiteral("NombreArch"))->AsString().trimmed()
                             : QString();
    if (FOperacion() == rcAdd && !path.isEmpty()) {
        try {
            subirArchivo(path);
        } catch (const AbortError&) {
            throw;
        } catch (const AppError& e) {
            // The entry is saved: the user learns the scan is still to be loaded, and it stays where it was.
            ShowMessage(QStringLiteral("Los datos del Archivo fueron actualizados correctamente pero no fue posible "
                                       "cargar el archivo físico.\r") +
                        e.message());
        }
    }
    CatalogEditorForm::afterSave();
}

void TfrmBeneficiariesEdtA::subirArchivo(const QString& APath)
{
    TClientDataSet* guardado = tbTrabajo();
    TField* id = guardado->Active() ? guardado->FindField(QStringLiteral("ArchivoId")) : nullptr;
    if (!id || guardado->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el número del archivo guardado."));
    TClientDataSet subido;
    {
        TTCPClientCall call(svrCont(), QStringLiteral("GuardarArchivoHistoria"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ArchivoId"), int64_t(id->AsLargeInt()));
        // Read whole before it is sent: the scanner may still be writing the folder.
        auto archivo = ServerFiles::attachFile(call.client(), APath);
        call->getDataSet(&subido);
    }
    // The row as stored with its file, for the list.
    if (subido.Active() && !subido.IsEmpty())
        UpdateRecordCDS(&subido, guardado, rcMod, QStringLiteral("ArchivoId"));
    ArchiveScans::moveToLoaded(APath);
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesEdtA);
