#include "health/patientadmission/frmPatientAdmissionLiqVUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingRows.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

using FormControls::tableText;

namespace FluidBalance {

QString shiftText(const QString& ATurnoId)
{
    if (ATurnoId.size() < 9)
        return ATurnoId;
    return QStringLiteral("Turno %1 DEL %2/%3/%4")
        .arg(ATurnoId.mid(8), ATurnoId.mid(6, 2), ATurnoId.mid(4, 2), ATurnoId.left(4));
}

} // namespace FluidBalance

namespace {

const QString kProgram = QStringLiteral("PATIENTADMISSION.BPL");
constexpr const char* kCantidad = "#,##0.00;(#,##0.00);#";
constexpr const char* kSuma = "#,##0.00";

// Stored value = shown text, except where a line gives "Caption=Stored".
constexpr const char* kMetodos = "Oral|Líquido Endovenoso|Gastroclisis|Gastrostomia|Irrigación intravesical=Irrigacion intravesical";
constexpr const char* kVias = "Sonda nasogástrica=Sonda nasogàstrica|Sonda Dren|Deposición líquida|Diuresis|Emesis|tubo a tórax|"
                              "Diuresis (sonda vesical)|Diuresis (espontanea)|Fistula vesicovaginal|"
                              "Irrigación intravesical=Irrigacion intravesical";

// ---------------------------------------------------------------- the list

const ReadingListColumn kColumnas[] = {
    {"Turno", "TurnoId"},
    {"Fecha Registro", "FechaLct", false, "dd/mm/yyyy hh:nn", nullptr, nullptr, true},
    {"Metodo Usado", "MetodoUsado"},
    {"Cant. Suministrada", "CantidadAdm", false, kCantidad},
    {"Via Eliminación", "ViaElimina"},
    {"Cant. Eliminada", "CantidadElm", false, kCantidad},
    {"Descripción", "Descripcion"},
    {"Profesional", "NombreUsr"},
};

const ReadingListSpec kLiqV{
    .className = "TfrmPatientAdmissionLiqV", .caption = "Control de Líquidos", .pageCaption = " Control de Líquidos ",
    .recordClass = "TfrmPatientAdmissionLiqE", .recordLibrary = "PATIENTADMISSION.BPL",
    .dataModule = newReadingData<TdmPatientAdmission>,
    .newCaption = "Nueva Lectura", .modifyCaption = "Modificar Lectura", .columns = kColumnas,
    .reportCode = "PATIENTADMISSIONLIQV", .rowsName = "Liquidos", .loadMethod = "getLiquidosIngreso", .keyField = "ItemId",
    .resultName = "Lectura"};

class TfrmPatientAdmissionLiqV : public ReadingListForm {
public:
    explicit TfrmPatientAdmissionLiqV(QObject* AOwner) : ReadingListForm(kLiqV, AOwner)
    {
        // The records stand under their shift, each shift with its sums, and the list's sums below.
        GridColumn* turno = column(QStringLiteral("TurnoId"));
        turno->setVisible(false);
        turno->setGroupIndex(0);
        turno->FooterSummary = {};
        tvDatos->setGroupRowHeight(25);
        tvDatos->GroupFootersAlways = true;
        tvDatos->OnGetGroupText = [](GridColumn*, const GridRecord& r, QString& text) {
            text = FluidBalance::shiftText(r.DisplayText(QStringLiteral("TurnoId")));
        };
        for (const char* field : {"CantidadAdm", "CantidadElm"}) {
            GridColumn* c = column(QString::fromLatin1(field));
            c->FooterSummary = {SummaryKind::Sum, QString::fromLatin1(kSuma)};
            c->GroupSummary = {SummaryKind::Sum, QString::fromLatin1(kSuma)};
        }
    }

    void doUpdateForm(StringList& AParams) override
    {
        (void)AParams;
        if (!dmLocal || !dmLocal->svrCont)
            return;
        auto* local = static_cast<TdmPatientAdmission*>(dm());
        // The grid lets go of the rows while they are rebuilt and takes them back in every case.
        dsDatos->SetDataSet(nullptr);
        {
            auto fin = FormHelpers::ScopeExit([this, local] {
                dsDatos->SetDataSet(local->tbDetalle);
                tvDatos->setDataSource(dsDatos);
                if (local->svrCont)
                    local->svrCont->CloseConexion();
            });
            TTCPClientCall call(*local->svrCont, QStringLiteral("getLiquidosIngreso"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            // A reply without the readings shows none, never those of the load before (the
            // grid and the print keep their columns).
            takeReplyRows(call.client(), local->tbDetalle);
            call->getDataSet(local->tbIngreso, local->tbIngresoFld, QStringLiteral("Ingreso"), false);
            readWeightAndHeight(*local, call.client());
            if (local->tbDetalle->Active()) {
                local->tbDetalle->SetIndexFieldNames(QStringLiteral("TurnoId;FechaLct"));
                local->tbDetalle->First();
            }
        }
        tvDatos->refresh();
        updateActions();
    }

protected:
    void createActions() override
    {
        ReadingListForm::createActions();
        // Any user corrects any record, while the admission is active (not suspended).
        acEditar->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)
                         && str(QStringLiteral("tbIngreso"), QStringLiteral("Estado")) == QLatin1String("AC"));
        });
    }

    void afterCreate(StringList& AParams) override
    {
        ReadingListForm::afterCreate(AParams);
        // Without "AMD" neither new records nor corrections.
        if (TdmBase* session = dmData(); session && !session->getPermiso(kProgram, QStringLiteral("AMD")))
            withholdActions(*acManager, ActionSet(Act::Edit));
    }

private:
    GridColumn* column(const QString& AField) const
    {
        for (int i = 0; i < tvDatos->ColumnCount(); ++i)
            if (tvDatos->Columns(i)->objectName() == QStringLiteral("tvDatos") + AField)
                return tvDatos->Columns(i);
        throw AppError(QStringLiteral("La lista no tiene la columna %1").arg(AField));
    }
};

// ---------------------------------------------------------------- the entry

class TfrmPatientAdmissionLiqE : public TfrmBase {
public:
    explicit TfrmPatientAdmissionLiqE(QObject* AOwner) : TfrmBase(AOwner)
    {
        QVBoxLayout* v = nullptr;
        tsRegistro = ReadingRows::addRecordPage(*this, QStringLiteral("TfrmPatientAdmissionLiqE"),
                                                QStringLiteral("Control de Líquidos"), QStringLiteral(" Control de Líquidos "), v);
        auto* grid = new QGridLayout(tsRegistro);
        int row = 0;
        const auto place = [&](QWidget* parent, QGridLayout* layout, int& at, const QString& caption, QWidget* box,
                               const QString& unit = {}) {
            auto* label = new QLabel(caption, parent);
            label->setBuddy(box);
            layout->addWidget(label, at, 0, Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(box, at, 1);
            if (!unit.isEmpty())
                layout->addWidget(new QLabel(unit, parent), at, 2);
            ++at;
        };
        place(tsRegistro, grid, row, QStringLiteral("Fecha Hora de la Toma :"),
              ReadingRows::addTakenBoxes(tsRegistro, QStringLiteral("dbFechaLct"), QStringLiteral("dbHoraLct"), dbFechaLct,
                                         dbHoraLct, true));
        dbTipoRegId = new ImageComboBox(tsRegistro, QStringLiteral("dbTipoRegId"));
        dbTipoRegId->Items().Add(QStringLiteral("Administración"), QStringLiteral("A"));
        dbTipoRegId->Items().Add(QStringLiteral("Eliminación"), QStringLiteral("E"));
        place(tsRegistro, grid, row, QStringLiteral("Tipo Registro :"), dbTipoRegId);

        // One page a type, their tabs hidden: none, intake, output.
        pcTipo = new PageControl(tsRegistro, QStringLiteral("pcTipo"));
        tsVacio = pcTipo->addSheet(QStringLiteral("tsVacio"), QString());
        tsAdministracion = pcTipo->addSheet(QStringLiteral("tsAdministracion"), QStringLiteral("Administración"));
        tsEliminacion = pcTipo->addSheet(QStringLiteral("tsEliminacion"), QStringLiteral("Eliminación"));
        for (TabSheet* t : {tsVacio, tsAdministracion, tsEliminacion})
            t->setTabVisible(false);
        {
            auto* g = new QGridLayout(tsAdministracion);
            int at = 0;
            dbMetodoUsado = new ImageComboBox(tsAdministracion, QStringLiteral("dbMetodoUsado"));
            FormControls::addCodedItems(dbMetodoUsado, tableText(kMetodos));
            place(tsAdministracion, g, at, QStringLiteral("Método Usado :"), dbMetodoUsado);
            dbCantidadAdm = new CalcEdit(tsAdministracion, QStringLiteral("dbCantidadAdm"));
            dbCantidadAdm->setDisplayFormat(QString::fromLatin1(kSuma));
            place(tsAdministracion, g, at, QStringLiteral("Cantidad :"), dbCantidadAdm, QStringLiteral("c.c."));
            g->setRowStretch(at, 1);
        }
        {
            auto* g = new QGridLayout(tsEliminacion);
            int at = 0;
            dbCantidadElm = new CalcEdit(tsEliminacion, QStringLiteral("dbCantidadElm"));
            dbCantidadElm->setDisplayFormat(QString::fromLatin1(kSuma));
            place(tsEliminacion, g, at, QStringLiteral("Cantidad :"), dbCantidadElm, QStringLiteral("c.c."));
            dbViaElimina = new ImageComboBox(tsEliminacion, QStringLiteral("dbViaElimina"));
            FormControls::addCodedItems(dbViaElimina, tableText(kVias));
            place(tsEliminacion, g, at, QStringLiteral("Via de Eliminación :"), dbViaElimina);
            g->setRowStretch(at, 1);
        }
        grid->addWidget(pcTipo, row++, 0, 1, 3);
        dbDescripcion = new Memo(tsRegistro, QStringLiteral("dbDescripcion"));
        place(tsRegistro, grid, row, QStringLiteral("Descripción :"), dbDescripcion);
        grid->setRowStretch(row - 1, 1);

        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
        dbTipoRegId->OnChange = [this] { showTypePage(); };
        setFocusCtl(dbFechaLct);
        resize(520, 420);
    }

    ~TfrmPatientAdmissionLiqE() override { dsNovedad->SetDataSet(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmPatientAdmission(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        FOperation = getRecOperation(AParams);
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        FItemId = AParams.values(QStringLiteral("ItemId")).trimmed().toInt();
        TClientDataSet* novedad = dmLocal->tbNovedad;
        ReadingRows::load(*dmLocal, QStringLiteral("getItemHistLiquidos"), FIngresoId, QStringLiteral("ItemId"), FItemId);
        if (FOperation == rcAdd) {
            newRecord();
        } else if (FOperation == rcDel) {
            setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
            setControlEnabled(tsRegistro, false);
        }
        ReadingRows::showTaken(*novedad, QStringLiteral("FechaLct"), *dbFechaLct, *dbHoraLct);
        // The values of both types as the record came: the type not chosen keeps them.
        FCargados.clear();
        if (novedad->Active() && !novedad->IsEmpty())
            for (const char* field : {"MetodoUsado", "CantidadAdm", "ViaElimina", "CantidadElm"})
                if (TField* f = novedad->FindField(QString::fromLatin1(field)))
                    FCargados.insert(QString::fromLatin1(field), f->Value());
        dsNovedad->SetDataSet(novedad);
        const std::pair<DataEditor*, const char*> bound[] = {
            {dbTipoRegId, "TipoRegId"},     {dbMetodoUsado, "MetodoUsado"}, {dbCantidadAdm, "CantidadAdm"},
            {dbCantidadElm, "CantidadElm"}, {dbViaElimina, "ViaElimina"},   {dbDescripcion, "Descripcion"},
        };
        for (const auto& [editor, field] : bound)
            if (novedad->Active() && novedad->FindField(QString::fromLatin1(field)))
                editor->setDataBinding(dsNovedad, QString::fromLatin1(field));
        showTypePage();
    }

    // The checks of the chosen type, then the record sent whole; the stored one goes back as "Lectura".
    void btAceptarClick()
    {
        VerificarOnExits();
        const QString tipo = dbTipoRegId->editValue().toString();
        if (tipo.isEmpty())
            RaiseException(dbTipoRegId, QStringLiteral("No se ha especificado el Tipo de Registro"));
        // A quantity is asked as text: a typed 0 passes. A negative one would take c.c. off
        // the shift's sums, so it is refused.
        const auto noText = [](CalcEdit* e) { return e->displayValue().toString().trimmed().isEmpty(); };
        const auto negative = [](CalcEdit* e) {
            double v = 0;
            return FormControls::numberValue(e, v) && v < 0;
        };
        if (pcTipo->currentWidget() == tsAdministracion) {
            if (dbMetodoUsado->editValue().toString().isEmpty())
                RaiseException(dbMetodoUsado, QStringLiteral("No se ha especificado el Método de Administración"));
            if (noText(dbCantidadAdm))
                RaiseException(dbCantidadAdm, QStringLiteral("No se ha especificado la Cantidad Administrada"));
            if (negative(dbCantidadAdm))
                RaiseException(dbCantidadAdm, QStringLiteral("La Cantidad Administrada no puede ser negativa"));
        } else if (pcTipo->currentWidget() == tsEliminacion) {
            if (dbViaElimina->editValue().toString().isEmpty())
                RaiseException(dbViaElimina, QStringLiteral("No se ha especificado la Via de Eliminación"));
            if (noText(dbCantidadElm))
                RaiseException(dbCantidadElm, QStringLiteral("No se ha especificado la Cantidad Eliminada"));
            if (negative(dbCantidadElm))
                RaiseException(dbCantidadElm, QStringLiteral("La Cantidad Eliminada no puede ser negativa"));
        }
        TClientDataSet* row = dmLocal->tbNovedad;
        if (row->State() == dsBrowse)
            row->Edit();
        // What was typed on the other type's page before the type changed is not this
        // record's: it would count in that type's sums.
        const char* const otros[2][2] = {{"ViaElimina", "CantidadElm"}, {"MetodoUsado", "CantidadAdm"}};
        if (tipo == QLatin1String("A") || tipo == QLatin1String("E"))
            for (const char* field : otros[tipo == QLatin1String("A") ? 0 : 1])
                if (TField* f = row->FindField(QString::fromLatin1(field)))
                    f->SetValue(FCargados.value(QString::fromLatin1(field)));
        const QDateTime at = ReadingRows::takenAt(*dbFechaLct, *dbHoraLct);
        row->FieldByName(QStringLiteral("FechaLct"))->SetValue(at.isValid() ? QVariant(at) : QVariant());
        row->Post();
        TClientDataSet* trabajo = ReadingRows::sendRow(*dmLocal, QStringLiteral("ActualizarLiquido"), *row, int(FOperation));
        ReadingRows::handBack(*this, trabajo, int(FOperation));
    }

    TdmPatientAdmission* dmLocal = nullptr;
    int FIngresoId = 0;
    int FItemId = 0;
    TRecOperation FOperation = rcAdd;
    TabSheet* tsRegistro = nullptr;
    DateEdit* dbFechaLct = nullptr;
    TimeEdit* dbHoraLct = nullptr;
    ImageComboBox* dbTipoRegId = nullptr;
    PageControl* pcTipo = nullptr;
    TabSheet* tsVacio = nullptr;
    TabSheet* tsAdministracion = nullptr;
    TabSheet* tsEliminacion = nullptr;
    ImageComboBox* dbMetodoUsado = nullptr;
    CalcEdit* dbCantidadAdm = nullptr;
    CalcEdit* dbCantidadElm = nullptr;
    ImageComboBox* dbViaElimina = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsNovedad = nullptr;
    QVariantMap FCargados;   // intake and output fields as loaded

private:
    // The record's table: the reply's, or the record's own layout when the reply has none.
    void newRecord()
    {
        TClientDataSet* row = dmLocal->tbNovedad;
        if (!row->Active() || !row->FindField(QStringLiteral("FechaLct"))) {
            row->Close();
            row->FieldDefs().Clear();
            row->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
            row->FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
            row->FieldDefs().Add(QStringLiteral("TurnoId"), ftString, 12);
            row->FieldDefs().Add(QStringLiteral("FechaLct"), ftDateTime);
            row->FieldDefs().Add(QStringLiteral("TipoRegId"), ftString, 1);
            row->FieldDefs().Add(QStringLiteral("MetodoUsado"), ftString, 60);
            row->FieldDefs().Add(QStringLiteral("CantidadAdm"), ftFloat);
            row->FieldDefs().Add(QStringLiteral("ViaElimina"), ftString, 60);
            row->FieldDefs().Add(QStringLiteral("CantidadElm"), ftFloat);
            row->FieldDefs().Add(QStringLiteral("Descripcion"), ftMemo);
            row->FieldDefs().Add(QStringLiteral("NombreUsr"), ftString, 80);
            row->CreateDataSet();
        }
        row->EmptyDataSet();
        row->Append();
        row->FieldByName(QStringLiteral("IngresoId"))->SetValue(FIngresoId);
        row->FieldByName(QStringLiteral("ItemId"))->SetValue(0);
        row->FieldByName(QStringLiteral("FechaLct"))->SetValue(Clock::instance().now());
        row->FieldByName(QStringLiteral("TipoRegId"))->SetAsString(QStringLiteral("A"));
        row->Post();
    }

    void showTypePage()
    {
        const QString tipo = dbTipoRegId->editValue().toString();
        pcTipo->setActivePage(tipo == QLatin1String("A")   ? static_cast<QWidget*>(tsAdministracion)
                              : tipo == QLatin1String("E") ? static_cast<QWidget*>(tsEliminacion)
                                                           : static_cast<QWidget*>(tsVacio));
    }
};

} // namespace

TfrmBase* newTfrmPatientAdmissionLiqV(QObject* AOwner) { return new TfrmPatientAdmissionLiqV(AOwner); }
TfrmBase* newTfrmPatientAdmissionLiqE(QObject* AOwner) { return new TfrmPatientAdmissionLiqE(AOwner); }
