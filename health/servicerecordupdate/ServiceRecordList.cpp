#include "health/servicerecordupdate/ServiceRecordList.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "health/servicerecordupdate/ServiceRecordRows.h"
#include "health/servicerecordupdate/dmServiceRecordUpdateUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

QString text8(const char* s)
{
    return QString::fromUtf8(s);
}

// The key columns an editor is handed, with their types.
QList<TFieldDef> keyDefs(const RecordListSpec& ASpec)
{
    QList<TFieldDef> defs;
    for (const QString& name : text8(ASpec.keyFields).split(QLatin1Char(';'))) {
        if (name == QLatin1String("TipoDocId"))
            defs.append(TFieldDef(name, ftString, 4));
        else
            defs.append(TFieldDef(name, ftInteger));
    }
    return defs;
}

// A stay billed for other than its days: quantity present and different from the days
// from entry to exit, rounded to a whole number.
bool stayMismatch(const QDateTime& AIngreso, const QDateTime& ASalida, const Currency& ACantidad)
{
    if (!AIngreso.isValid() || !ASalida.isValid())
        return false;
    const double days = std::round(double(AIngreso.secsTo(ASalida)) / 86400.0);
    return ACantidad != Currency::fromInt(qint64(days));
}

} // namespace

ServiceRecordList::ServiceRecordList(const RecordListSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    setObjectName(QStringLiteral("frm") + text8(ASpec.className).mid(4));
    setFormClassName(text8(ASpec.className));
    setCaption(text8(ASpec.caption));
    resize(980, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    layout->addWidget(tbMenu);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    dsDatos = new TDataSource(this);
    dsDatos->setObjectName(QStringLiteral("dsDatos"));
    buildColumns();
    tvDatos->setMultiSelect(true);
    tvDatos->setFooterVisible(true);
    if (GridColumn* ingreso = tvDatos->columnByField(QStringLiteral("IngresoId")))
        ingreso->FooterSummary = GridSummary{SummaryKind::Count, QStringLiteral("0")};

    const bool newborn = FSpec.kind == RecordListKind::Newborn;
    acEditar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEditar"), QStringLiteral("Modificar"),
                                      QStringLiteral("edit"), newborn ? 1 : 0);
    acEditar->setHint(QStringLiteral("Actualizar RIPS"));
    acEditar->setShortcut(QKeySequence(Qt::Key_Return));
    acEditar->setExecuteHandler([this](Action& a) { acEditarExecute(&a); });
    acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                     QStringLiteral("excel"));
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
    acEditar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    tbMenu->addAction(acEditar);
    if (newborn) {
        acNuevo = FormHelpers::addAction(*acManager, this, QStringLiteral("acNuevo"), QStringLiteral("Agregar Hijo"),
                                         QStringLiteral("new"), 7);
        acNuevo->setHint(QStringLiteral("Adiciona Hijo"));
        acNuevo->setExecuteHandler([this](Action& a) { acEditarExecute(&a); });
        acEliminar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEliminar"),
                                            QStringLiteral("Eliminar Hijo"), QStringLiteral("delete"), 2);
        acEliminar->setExecuteHandler([this](Action& a) { acEditarExecute(&a); });
        for (Action* a : {acNuevo, acEliminar}) {
            a->setUpdateHandler([this](Action& act) { act.setEnabled(focusedRowHasState()); });
            tbMenu->addAction(a);
        }
    }
    FormHelpers::addMenuButton(tbMenu, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"), {acExcel},
                               QStringLiteral("tools"));

    // Enter and the double click run "Modificar" only while it has its handler.
    tvDatos->OnDblClick = [this] {
        if (acEditar->hasExecuteHandler())
            acEditarExecute(acEditar);
    };
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) { return contentStyle(r, c); };
    if (FSpec.kind == RecordListKind::Hospital)
        FHighlight = new CellStyle(QColor(0, 0, 255), QColor(255, 255, 255), QStringLiteral("Resaltado"));
    setFocusCtl(tvDatos);
}

ServiceRecordList::~ServiceRecordList()
{
    delete FHighlight;
}

void ServiceRecordList::buildColumns()
{
    for (const RecordListColumn& c : FSpec.columns) {
        const QString field = text8(c.field);
        const QString caption = *c.caption ? text8(c.caption) : field;
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + field, field, caption);
        col->DisplayFormat = text8(c.format);
        if (*c.picks) {
            col->Kind = GridCellKind::ImageCombo;
            for (const QString& item : text8(c.picks).split(QLatin1Char('|'))) {
                const int eq = item.indexOf(QLatin1Char('='));
                col->ImageItems.Add(item.left(eq), item.mid(eq + 1));
            }
        }
        if (c.hidden)
            col->setVisible(false);
    }
}

void ServiceRecordList::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    dmLocal = new TdmServiceRecordUpdate(this);
    AddMenu(tbMenu);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"") + Caption() + QStringLiteral("\"."));
    dmLocal->setConexion(*dm);
    FormHelpers::setActionImages(dm, *acManager);
    // Without the member's right "Modificar", Enter and the double click do nothing.
    if (!dm->getPermiso(kServiceRecordUpdateLibrary, text8(FSpec.right)))
        acEditar->setExecuteHandler(nullptr);
    if (FSpec.kind == RecordListKind::Newborn)
        dmLocal->tbDatos->BeforePost = nullptr;   // a newborn's rows carry no ages

    const int at = AParams.indexOf(QStringLiteral("Params"));
    FParams = at >= 0 ? qobject_cast<TClientDataSet*>(AParams.objects(at)) : nullptr;
    if (!FParams || !FParams->Active())
        throw AppError(QStringLiteral("No se recibió la selección de servicios a revisar."));
    // A copy of its own: a later change of the review form's selection leaves this list as it is.
    CopyClientDataSet(FParams, dmLocal->tbParams, true);
    FParams = dmLocal->tbParams;
    StringList none;
    doUpdateForm(none);
}

void ServiceRecordList::doUpdateForm(StringList&)
{
    TClientDataSet* datos = dmLocal->tbDatos;
    datos->DisableControls();
    const FormHelpers::ScopeExit finish([this, datos] {
        dmLocal->svrCont->CloseConexion();
        datos->EnableControls();
    });
    datos->SetIndexFieldNames(QString());
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRegistrosRIPS"), QStringLiteral("THospitalInf"));
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    // The rows are this load's answer: a reply without them shows none, never the rows of
    // the load before (the grid keeps its columns).
    takeReplyRows(call.client(), datos, FSpec.ages ? dmLocal->tbDatosFld : nullptr);
    dsDatos->SetDataSet(datos);
    tvDatos->setDataSource(dsDatos);
}

bool ServiceRecordList::focusedRowHasState() const
{
    TClientDataSet* datos = dmLocal ? dmLocal->tbDatos : nullptr;
    if (!datos || !datos->Active() || datos->IsEmpty())
        return false;
    TField* estado = datos->FindField(QStringLiteral("Estado"));
    return estado && !estado->AsString().isEmpty();
}

void ServiceRecordList::GenerarRegistrosRIPS()
{
    SelectionDataset keys(QStringLiteral("Registros"), keyDefs(FSpec));
    if (keys.fill(*tvDatos, SelectionDataset::Order::Shown) == 0) {
        // Nothing selected yet (the list just opened): the focused row, the one edited, is
        // the service the saved values apply to.
        TClientDataSet* datos = dmLocal->tbDatos;
        keys.Append();
        for (int i = 0; i < keys.FieldCount(); ++i)
            if (const TField* f = datos->FindField(keys.Fields(i)->FieldName()); f && !f->IsNull())
                copyFieldValue(f, keys.Fields(i));
        keys.Post();
    }
    TClientDataSet* registros = dmLocal->tbRegistros;
    CopyClientDataSet(&keys, registros, true);
    if (FSpec.kind == RecordListKind::Newborn) {
        // A row without a child yet stands for the first.
        for (registros->First(); !registros->Eof(); registros->Next()) {
            TField* hijo = registros->FieldByName(QStringLiteral("HijoId"));
            if (hijo->IsNull() || hijo->AsInteger() == 0) {
                registros->Edit();
                hijo->SetAsInteger(1);
                registros->Post();
            }
        }
        registros->First();
    }
}

void ServiceRecordList::acEditarExecute(Action* ASender)
{
    TClientDataSet* datos = dmLocal->tbDatos;
    if (!datos->Active() || datos->IsEmpty())
        return;
    CopyRecordCDS(datos, dmLocal->tbRegistro, true);
    GenerarRegistrosRIPS();
    StringList params;
    params.add(QStringLiteral("Operacion=") + QString::number(ASender ? ASender->Tag() : 0));
    params.addObject(QStringLiteral("Registro"), dmLocal->tbRegistro);
    params.addObject(QStringLiteral("Registros"), dmLocal->tbRegistros);
    FormHelpers::showModalForm(*this, kServiceRecordUpdateLibrary, text8(FSpec.editorClass), params,
                               [this](StringList& results) { EditFinish(results); });
}

void ServiceRecordList::acExcelExecute()
{
    ExportToExcel(tvDatos, text8(FSpec.exportName));
}

void ServiceRecordList::EditFinish(StringList& AResults)
{
    const auto object = [&AResults](const char* name) {
        const int at = AResults.indexOf(QString::fromLatin1(name));
        return at >= 0 ? qobject_cast<TClientDataSet*>(AResults.objects(at)) : nullptr;
    };
    TClientDataSet* keys = object("Registros");
    TClientDataSet* record = object("Registro");
    if (!keys || !record || !keys->Active() || !record->Active() || record->IsEmpty())
        return;
    TClientDataSet* datos = dmLocal->tbDatos;
    if (FSpec.kind != RecordListKind::Newborn) {
        ServiceRecordRows::applySaved(*record, *keys, *datos, text8(FSpec.keyFields));
        return;
    }
    switch (getRecOperation(AResults)) {
    case rcAdd:
        AppendRecordCDS(record, datos);
        break;
    case rcDel:
        // The first child's row stays, with what the server returned; a later child's goes.
        keys->Last();
        if (keys->FieldByName(QStringLiteral("HijoId"))->AsInteger() > 1) {
            datos->Delete();
        } else {
            CopyRecordCDS(record, datos, false);
            CopyRecordCDS(keys, datos, false);
        }
        break;
    default: {
        ServiceRecordRows::applySaved(*record, *keys, *datos, text8(FSpec.keyFields));
        // The newborn is saved: the list is read again once its editor has closed, so a read
        // that fails is shown without holding the saved record open to be saved twice.
        postDeferred([this] {
            StringList none;
            doUpdateForm(none);
        });
        break;
    }
    }
}

CellStyle* ServiceRecordList::contentStyle(const GridRecord& ARecord, GridColumn* AColumn)
{
    if (FHighlight && AColumn && AColumn->FieldName() == QLatin1String("IngresoId")) {
        const QVariant cantidad = ARecord.Values(QStringLiteral("Cantidad"));
        if (cantidad.isValid()
            && stayMismatch(ARecord.Values(QStringLiteral("FechaIngreso")).toDateTime(),
                            ARecord.Values(QStringLiteral("FechaSalida")).toDateTime(),
                            Currency::fromDouble(cantidad.toDouble())))
            return FHighlight;
    }
    TdmBase* dm = dmData();
    if (!dm)
        return nullptr;
    const QVariant estado = ARecord.Values(QStringLiteral("Estado"));
    if (!estado.isValid() || estado.isNull())
        return dm->getStyle(QStringLiteral("StateSU"));
    if (estado.toString() == QLatin1String("AC"))
        return dm->getStyle(QStringLiteral("StateCE"));
    return nullptr;
}
