// The result of a custom query ("Consulta", then the query's name): the server runs
// the query once, with the builder's criteria, and the rows show in a grid the user can
// total, group, filter, copy to Excel, write to a text file or print.
#include "admin/customqueries/dmCustomQueriesUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNumerico = QStringLiteral("#,##0;(#,##0);#");

bool isNumeric(TFieldType AType)
{
    switch (AType) {
    case ftSmallint:
    case ftInteger:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftLargeint:
    case ftFMTBcd:
    case ftShortint: return true;
    default: return false;
    }
}

bool isDate(TFieldType AType) { return AType == ftDate || AType == ftDateTime || AType == ftTimeStamp; }

// A value on one line of the text file: control characters become blanks.
QString oneLine(QString AText)
{
    for (QChar& c : AText)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    return AText;
}

class TfrmCustomQueriesData : public TfrmBase {
public:
    explicit TfrmCustomQueriesData(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmCustomQueriesData"));
        setCaption(QStringLiteral("Consulta"));
        auto* outer = new QVBoxLayout(this);
        acManager = new ActionList(this);
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Consulta"));
        const auto make = [this](const char* name, const char* caption, const char* image) {
            return FormHelpers::addAction(
                *acManager, this, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(image));
        };
        acTotales = make("acTotales", "Totales", "Sum");
        acAgrupar = make("acAgrupar", "Agrupar", "Group");
        acFiltros = make("acFiltros", "Filtros", "Filter");
        acImprimir = make("acImprimir", "Imprimir", "Print");
        acExcel = make("acExcel", "Copiar a Excel", "");
        acArchivo = make("acArchivo", "Descargar en Archivo (csv)", "");
        tbMenu->addSeparator();
        tbMenu->addAction(acTotales);
        tbMenu->addAction(acAgrupar);
        tbMenu->addAction(acFiltros);
        tbMenu->addSeparator();
        tbMenu->addAction(acImprimir);
        btHerramientas = FormHelpers::addMenuButton(tbMenu, QStringLiteral("btHerramientas"),
            QStringLiteral("Herramientas"), {acExcel, acArchivo}, QStringLiteral("tools"));
        outer->addWidget(tbMenu);

        // The group-by box: the column the rows are grouped by.
        pnAgrupar = new QWidget(this);
        pnAgrupar->setObjectName(QStringLiteral("pnAgrupar"));
        auto* agrupar = new QHBoxLayout(pnAgrupar);
        agrupar->setContentsMargins(4, 2, 4, 2);
        auto* lbAgrupar = new QLabel(QStringLiteral("Agrupar por :"), pnAgrupar);
        cbAgrupar = new ImageComboBox(pnAgrupar, QStringLiteral("cbAgrupar"));
        cbAgrupar->setMinimumWidth(240);
        lbAgrupar->setBuddy(cbAgrupar);
        agrupar->addWidget(lbAgrupar);
        agrupar->addWidget(cbAgrupar);
        agrupar->addStretch(1);
        pnAgrupar->hide();
        outer->addWidget(pnAgrupar);

        dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
        tbDatos = new TClientDataSet(this);
        tbDatos->setObjectName(QStringLiteral("tbDatos"));
        tvDatos = new GridView(this, QStringLiteral("tvDatos"));
        outer->addWidget(tvDatos, 1);

        acTotales->setExecuteHandler([this](Action&) { tvDatos->setFooterVisible(!tvDatos->FooterVisible()); });
        acAgrupar->setExecuteHandler([this](Action&) { pnAgrupar->setVisible(!pnAgrupar->isVisible()); });
        acFiltros->setExecuteHandler([this](Action&) { acFiltrosExecute(); });
        acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
        acImprimir->setUpdateHandler([this](Action& a) { a.setEnabled(tbDatos->Active() && !tbDatos->IsEmpty()); });
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Resultado")); });
        acArchivo->setExecuteHandler([this](Action&) { acArchivoExecute(); });
        connect(cbAgrupar, &QComboBox::currentIndexChanged, this, [this](int) { guarded([this] { agruparPor(); }); });
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        setGridParams(tvDatos);
        TdmBase* dm = dmData();
        if (dm) {
            tbMenu->setImages(dm->ilImages);
            FormHelpers::setActionImages(dm, *acManager, {btHerramientas->defaultAction()});
        }
        setFocusCtl(tvDatos);
        dmLocal = new TdmCustomQueries(this);
        if (dm)
            dmLocal->setConexion(*dm);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        tvDatos->BeginUpdate();
        auto unlock = qScopeGuard([this] { tvDatos->EndUpdate(); });

        FConsultaId = AParams.values(QStringLiteral("ConsultaId")).toInt();
        FResumen = AParams.values(QStringLiteral("Resumen"));
        FFiltro = AParams.values(QStringLiteral("Filtro"));
        FGrupos = AParams.values(QStringLiteral("Grupos"));
        bool ok = false;
        FRegistros = AParams.values(QStringLiteral("Registros")).trimmed().toInt(&ok);
        if (!ok)
            FRegistros = 100;
        FFormato = getClientDataSet(AParams, QStringLiteral("Formato"));
        StringList campos;
        const int i = AParams.indexOf(QStringLiteral("Campos"));
        if (auto* map = i >= 0 ? qobject_cast<CustomQueryColumns*>(AParams.objects(i)) : nullptr)
            campos = map->lines;
        const QString nombre = AParams.values(QStringLiteral("NombreCons"));
        if (!nombre.isEmpty())
            setCaption(nombre);

        TClientDataSet* p = dmLocal->tbParams;
        p->EmptyDataSet();
        p->Append();
        p->FieldByName(QStringLiteral("ConsultaId"))->SetValue(FConsultaId);
        p->FieldByName(QStringLiteral("Filtro"))->SetAsString(FFiltro);
        p->FieldByName(QStringLiteral("Grupos"))->SetAsString(FGrupos);
        p->FieldByName(QStringLiteral("Resumen"))->SetAsString(FResumen);
        p->FieldByName(QStringLiteral("Registros"))->SetValue(FRegistros);
        p->Post();
        {
            TTCPClientCall call(*dmLocal->svrCont,
                FResumen.isEmpty() ? QStringLiteral("EjecutarConsulta") : QStringLiteral("EjecutarResumen"),
                QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Params"), p);
            call->getDataSet(tbDatos, nullptr, QString(), true, true);
        }
        dsDatos->SetDataSet(tbDatos);
        tvDatos->setDataSource(dsDatos);
        buildColumns(campos);
        acManager->updateNow();
    }

    void buildColumns(const StringList& ACampos)
    {
        cbAgrupar->Items().Clear();
        cbAgrupar->Items().Add(QStringLiteral("(Ninguno)"), QString());
        if (!tbDatos->Active())
            return;
        for (int i = 0; i < tbDatos->FieldCount(); ++i) {
            TField* field = tbDatos->Fields(i);
            const QString n = field->FieldName().toUpper();
            const QString mapped = ACampos.values(n);
            const QString key = mapped.isEmpty() ? n : mapped;
            GridColumn* c = tvDatos->addColumn(
                QStringLiteral("tvDatos") + field->FieldName(), field->FieldName(), field->FieldName());
            const bool numeric = isNumeric(field->DataType());
            const bool date = isDate(field->DataType());
            if (numeric) {
                c->Kind = GridCellKind::Currency;
                c->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
                c->Alignment = Qt::AlignRight | Qt::AlignVCenter;
                c->DisplayFormat = kNumerico;
                c->FooterSummary = {SummaryKind::Sum, kNumerico};
            } else if (date) {
                c->Kind = GridCellKind::Date;
                c->HeaderAlignment = Qt::AlignCenter;
                c->Alignment = Qt::AlignCenter;
                c->DisplayFormat = QStringLiteral("dd/mm/yyyy");
            }
            if (FFormato && FFormato->Active() && FFormato->FindField(QStringLiteral("NombreCamp"))
                && FFormato->Locate(QStringLiteral("NombreCamp"), key)) {
                if (TField* ancho = FFormato->FindField(QStringLiteral("AnchoCol")); ancho && ancho->AsInteger() > 0)
                    c->setWidth(ancho->AsInteger());
                if (TField* titulo = FFormato->FindField(QStringLiteral("Titulo"));
                    titulo && !titulo->AsString().isEmpty())
                    c->setCaption(titulo->AsString());
                if (TField* formato = FFormato->FindField(QStringLiteral("Formato"));
                    formato && !formato->AsString().isEmpty() && (numeric || date))
                    c->DisplayFormat = formato->AsString();
            }
            if (n == QLatin1String("EMPRESAID"))
                c->setVisible(false);
            else
                cbAgrupar->Items().Add(c->Caption(), c->objectName());
        }
        cbAgrupar->setItemIndex(0);
    }

    // The group-by box: the rows grouped by the column chosen, or by none.
    void agruparPor()
    {
        const QString nombre = cbAgrupar->editValue().toString();
        for (int i = 0; i < tvDatos->ColumnCount(); ++i) {
            GridColumn* c = tvDatos->Columns(i);
            c->setGroupIndex(!nombre.isEmpty() && c->objectName() == nombre ? 0 : -1);
        }
        tvDatos->refresh();
    }

    // The filter row shown always, or only while a filter is set.
    void acFiltrosExecute()
    {
        FFiltroSiempre = !FFiltroSiempre;
        bool filtrado = false;
        for (int i = 0; i < tvDatos->ColumnCount(); ++i)
            filtrado = filtrado || !tvDatos->filterText(tvDatos->Columns(i)).isEmpty();
        if (FFiltroSiempre)
            tvDatos->showFilterRow();
        else if (!filtrado)
            tvDatos->hideFilterRow();
    }

    void acImprimirExecute()
    {
        StringList params;
        params.add(QStringLiteral("ConsultaId=") + QString::number(FConsultaId));
        params.addObject(QStringLiteral("Datos"), tbDatos);
        FormHelpers::showModalForm(
            *this, QString::fromLatin1(kCustomQueriesLibrary), QStringLiteral("TfrmCustomQueriesPrnt"), params);
    }

    // The visible columns and rows as tab-ended lines in Temp/Registros_<n>.csv, shown
    // selected in the file manager.
    QString acArchivoExecute()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const int actual = tbDatos->Active() ? tbDatos->RecNo() : 0;
        tbDatos->DisableControls();
        auto restore = qScopeGuard([&] {
            if (actual > 0)
                tbDatos->SetRecNo(actual);
            tbDatos->EnableControls();
            QApplication::restoreOverrideCursor();
        });
        const QString archivo
            = VerNombreArchivo(GetTempDirectory(), QStringLiteral("Registros"), QStringLiteral("csv"));
        const std::vector<GridColumn*> columnas = tvDatos->visibleColumns();
        QStringList lineas;
        QString linea;
        for (GridColumn* c : columnas)
            linea += oneLine(c->Caption()) + QLatin1Char('\t');
        lineas << linea;
        if (tbDatos->Active())
            for (tbDatos->First(); !tbDatos->Eof(); tbDatos->Next()) {
                linea.clear();
                for (GridColumn* c : columnas) {
                    TField* f = tbDatos->FindField(c->FieldName());
                    linea += oneLine(f ? f->AsString() : QString()) + QLatin1Char('\t');
                }
                lineas << linea;
            }
        // The rows may be patients', payroll or accounts: the file is the user's alone.
        PrivateFile::SaveFile file(archivo);
        const QByteArray bytes = AnsiText::linesToAnsiText(lineas);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw FileError(QStringLiteral("No fue posible guardar el archivo ") + archivo);
        DesktopService::instance().revealInFileManager(archivo);
        return archivo;
    }

    TdmCustomQueries* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    QToolButton* btHerramientas = nullptr;
    Action* acTotales = nullptr;
    Action* acAgrupar = nullptr;
    Action* acFiltros = nullptr;
    Action* acImprimir = nullptr;
    Action* acExcel = nullptr;
    Action* acArchivo = nullptr;
    QWidget* pnAgrupar = nullptr;
    ImageComboBox* cbAgrupar = nullptr;
    TDataSource* dsDatos = nullptr;
    TClientDataSet* tbDatos = nullptr;
    GridView* tvDatos = nullptr;
    int FConsultaId = 0;
    QString FFiltro, FGrupos, FResumen;
    int FRegistros = 100;
    QPointer<TClientDataSet> FFormato;
    bool FFiltroSiempre = false;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCustomQueriesData);
