// The early-detection record lists, one per resolution ("Actividades Detección
// Temprana" for 4505, "Actividades Res. 202 RIAS" for 202): the records the server
// selects for the search's patient and period, each opened in its resolution's editor
// to create, change or delete, and the search dialog "Buscar Actividades" both share.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/preventionactivityfiles/dmPreventionActivityFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ModuleData* makeData(QObject* AOwner)
{
    return new TdmPreventionActivityFiles(AOwner);
}

SpecList<ColumnSpec> columns(bool AModificado)
{
    QList<ColumnSpec> out{
        {.field = "PeriodoId", .caption = "Trimestre", .align = Qt::AlignCenter},
        {.field = "Campo4", .caption = QString::fromUtf8("Identificación")},
        {.field = "Campo5", .caption = "1er Apellido"},
        {.field = "Campo6", .caption = "2do Apellido"},
        {.field = "Campo7", .caption = "1er Nombre"},
        {.field = "Campo8", .caption = "2do Nombre"},
        {.field = "Campo9", .caption = "Fecha Nacim", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
        {.field = "Campo10", .caption = "Sexo", .valueMap = {{"M", "Masculino"}, {"F", "Femenino"}}},
        {.field = "Campo11", .caption = "Etnia", .align = Qt::AlignCenter},
        {.field = "Campo13", .caption = QString::fromUtf8("Educación"), .align = Qt::AlignCenter},
        {.field = "NombreOcup", .caption = QString::fromUtf8("Ocupación")},
    };
    if (AModificado)
        out.append({.field = "FechaMod", .caption = "Modificado", .format = "dd/mm/yyyy"});
    return out;
}

CatalogListSpec listSpec(const char* AFormClass, const char* ACaption, const char* AMethod, const char* AEditor,
                         bool A202)
{
    return {
        .formClass = QLatin1String(AFormClass),
        .caption = QString::fromUtf8(ACaption),
        .library = kPreventionActivityFilesLibrary,
        .editorClass = QLatin1String(AEditor),
        .serverClass = QStringLiteral("THospital"),
        .list = {.method = QLatin1String(AMethod), .params = {{"Params", dataset("tbParams")}},
                 .target = QStringLiteral("tbActividad")},
        .columns = columns(A202),
        .editorParams = {opLine(), rowLine("PeriodoId", "PeriodoId", "0"), rowLine("HistoriaId", "HistoriaId", "0")},
        .keyFields = {"PeriodoId", "HistoriaId"},
        .resultName = "Novedad",
        // Refused, the action stays as its rule says and does nothing.
        .gates = {{.rule = fixedRule(kPreventionActivityFilesLibrary, "MOD"), .withheld = Act::New, .keepsEnabling = true},
                  {.rule = fixedRule(kPreventionActivityFilesLibrary, "DEL"), .withheld = Act::Delete,
                   .keepsEnabling = true}},
        .addMenu = true,
        .barTitle = QString::fromUtf8("Menú Principal"),
        .excelName = "Usuarios4505",
        .dataModule = makeData,
        .hints = {QString::fromUtf8("Nueva Actividad de Detección"), QString::fromUtf8("Modificar Actividad de Detección"),
                  QString()},
    };
}

const CatalogListSpec kView = listSpec("TfrmPreventionActivityFilesView", "Actividades Detección Temprana",
                                       "getActividades4505", "TfrmPreventionActivityFilesEdit", false);
const CatalogListSpec kV202 = listSpec("TfrmPreventionActivityFilesV202", "Actividades Res. 202 RIAS",
                                       "getActividades4505r", "TfrmPreventionActivityFilesRias", true);

class ActivityList : public CatalogListForm {
public:
    ActivityList(const CatalogListSpec& ASpec, QObject* AOwner)
        : CatalogListForm(ASpec, AOwner), FFind(kPreventionActivityFilesLibrary, QStringLiteral("TfrmPreventionActivityFilesFind"))
    {
        setObjectName(ASpec.formClass.mid(1));
        setFormClassName(ASpec.formClass);
        if (acExcel)
            acExcel->setText(QStringLiteral("Exportar a Excel"));
    }

protected:
    void createActions() override
    {
        addSearchAction([this] { acBuscarExecute(); }, QStringLiteral("Buscar Registros"));
    }
    void afterCreate(StringList&) override
    {
        if (acEliminar)
            acEliminar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    }

private:
    void acBuscarExecute()
    {
        FFind.run(*this, dataset(QStringLiteral("tbParams")), [this] {
            StringList none;
            doUpdateForm(none);
        });
    }

    SearchDialogBinding FFind;
};

const FormRegistrar kViewRegistrar("TfrmPreventionActivityFilesView",
                                   [](QObject* owner) -> TfrmBase* { return new ActivityList(kView, owner); });
const FormRegistrar kV202Registrar("TfrmPreventionActivityFilesV202",
                                   [](QObject* owner) -> TfrmBase* { return new ActivityList(kV202, owner); });

// "Buscar Actividades": the patient (by document number) and the period of the records
// listed.
class TfrmPreventionActivityFilesFind : public TfrmBase {
public:
    explicit TfrmPreventionActivityFilesFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmPreventionActivityFilesFind"));
        setCaption(QStringLiteral("Buscar Actividades"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
        v->addWidget(pages, 1);
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Actividades "));
        auto* grid = new QGridLayout(sheet);
        edHistoriaId = new LookupComboBox(sheet, QStringLiteral("edHistoriaId"));
        edHistoriaId->Properties().CharCase = TEditCharCase::ecUpperCase;
        lbNombreBen = new QLabel(sheet);
        lbNombreBen->setObjectName(QStringLiteral("lbNombreBen"));
        edPeriodoId = new CalcEdit(sheet, QStringLiteral("edPeriodoId"));
        edPeriodoId->setDisplayFormat(QStringLiteral("##"));
        edPeriodoId->setValue(0);
        const auto add = [&](int ARow, const char* ACaption, QWidget* ABox) {
            auto* l = new QLabel(QString::fromUtf8(ACaption), sheet);
            l->setBuddy(ABox);
            grid->addWidget(l, ARow, 0);
            grid->addWidget(ABox, ARow, 1);
        };
        add(0, "Historia :", edHistoriaId);
        grid->addWidget(lbNombreBen, 0, 2);
        add(1, "Periodo :", edPeriodoId);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(2, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
        btCancelar->setText(QStringLiteral("Cancelar"));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        setFocusCtl(edHistoriaId);
        resize(480, 200);
    }

    void doCreateForm(StringList&) override
    {
        lbNombreBen->clear();
        dmLocal = new TdmPreventionActivityFiles(this);
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar actividades."));
        dmLocal->setConexion(*dm, true);
        FFindHosp = new TFindHosp(this, dmLocal->svrFind);
        FFindHosp->setProperty("deleteBeforeControls", true);
        FFindHosp->BuscarBeneficiario(edHistoriaId);
        FFindHosp->setActive(true);
        edHistoriaId->OnValidate = [this](QVariant& AValue, QString& AText, bool& AError) {
            try {
                AText = patientCheck(AValue.toString().trimmed());
            } catch (const AppError& e) {
                AText = e.message();
            }
            AError = !AText.isEmpty();
        };
        markCodeBox(*edHistoriaId);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        // A number refused and left in the box would search every patient's records: it
        // is checked again, and refused, first.
        recheckCodeBoxes(this);
        Results().clear();
        AddResultParam(QStringLiteral("HistoriaId"), QString::number(FHistoriaId));
        AddResultParam(QStringLiteral("PeriodoId"), edPeriodoId->text().trimmed());
        Close(mrOk);
    }

    LookupComboBox* edHistoriaId = nullptr;
    QLabel* lbNombreBen = nullptr;
    CalcEdit* edPeriodoId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QString patientCheck(const QString& AText)
    {
        FHistoriaId = 0;
        if (AText.isEmpty())
            return QString();
        const QVariant tipo = edHistoriaId->listValueOfText(1);
        TClientDataSet* work = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBeneficiXNit"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDoc"), tipo.isNull() ? QString() : tipo.toString().trimmed());
            call->AddParam(QStringLiteral("NumeroNit"), AText);
            takeReplyTable(call.client(), work);
        }
        if (!work->Active() || work->IsEmpty())
            return QString::fromUtf8("El Número de Identificación especificado no es válido");
        FHistoriaId = work->FieldByName(QStringLiteral("HistoriaId"))->AsLargeInt();
        if (TField* nombre = work->FindField(QStringLiteral("NombreBen")))
            lbNombreBen->setText(nombre->AsString());
        return QString();
    }

    TdmPreventionActivityFiles* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    qint64 FHistoriaId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPreventionActivityFilesFind);
