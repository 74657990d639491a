// "Detalle de Activo Fijo": one asset with its insurance policies, improvements and
// maintenance jobs, each on its page with its own bar and editor. Improvements and
// maintenance jobs carry support files, shown in one panel below the pages. A disposed
// asset takes no new record and loses none; existing ones still open and save.
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StoredThen.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

const char* const kValores = "#,0.00;-#,0.00;#";

// What sets the three pages apart.
struct PaginaSpec {
    const char* suffix;        // of the actions' and controls' names: "Pol", "Mod", "Mnt"
    const char* sheet;         // the sheet's caption
    const char* bar;           // the bar's caption
    const char* rows;          // the page's dataset
    const char* key;           // the row's key, handed to the editor
    const char* editor;        // the editor's class, its library and the result it returns
    const char* library;
    const char* result;
    const char* excel;         // the export's name
    const char* support;       // the upload of a support file ("" = none)
    QList<ColumnSpec> columns;
    const char* fields = "";   // the client's own fields its rows carry beside the server's ("" = none)
};

const std::array<PaginaSpec, 3>& paginas()
{
    static const std::array<PaginaSpec, 3> table{{
        {"Pol", " Pólizas ", "Detalle", "tbDetalle", "ItemId", "TfrmFixedAssetsDetA", "FixedAssets.BPL",
         "DetallePol", "ItemsDetallesAct", "",
         {{.field = "ItemId", .caption = "Item", .hidden = true},
          {.field = "PolizaNro", .caption = "Num. Póliza", .width = 110},
          {.field = "NumeroNit", .caption = "Aseguradora", .width = 100},
          {.field = "NombreTerc", .caption = "Nombre de la Aseguradora", .width = 240},
          {.field = "FechaIniPol", .caption = "Fecha Inico ", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
          {.field = "FechaFinPol", .caption = "Fecha Fin ", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
          {.field = "ValorPol", .caption = "Valor ", .format = kValores}}},
        // As on every column of these pages without a caption of its own, the indicator's header is its field's name.
        {"Mod", " Modificaciones", "Modificaciones", "tbModifca", "MejoraId",
         "TfrmFixedAssetsModE", "FIXEDASSETS.BPL", "Param", "Modificaciones", "ActualizarSoporteModificaciones",
         {{.field = "MejoraId", .caption = "MejoraId", .hidden = true},
          {.objectName = "tvModAnexo", .field = "IndAnexo", .caption = "IndAnexo", .width = 25, .imageMap = {{"1", "attachs"}},
           .align = Qt::AlignCenter},
          {.field = "Fecha", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
          {.field = "Soporte", .caption = "Soporte", .width = 120},
          {.field = "ValorMod", .caption = "Valor ", .format = kValores},
          {.field = "Descripcion", .caption = "Descripción", .width = 300}},
         "tbModifcaFld"},
        {"Mnt", " Mantenimientos ", "Mantenimientos", "tbMantnto", "MantntoId",
         "TfrmFixedAssetsManE", "FIXEDASSETS.BPL", "Mantnto", "Mantenimientos", "ActualizarSoporteMantenimiento",
         {{.field = "MantntoId", .caption = "MantntoId", .hidden = true},
          {.objectName = "tvMntAnexo", .field = "IndAnexo", .caption = "IndAnexo", .width = 25, .imageMap = {{"1", "attachs"}},
           .align = Qt::AlignCenter},
          {.field = "FechaMnt", .caption = "FechaMnt", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
          {.field = "NumeroNit", .caption = "Proveedor ", .width = 100},
          {.field = "NombreTerc", .caption = "Nombre", .width = 220},
          {.field = "FechaSig", .caption = "Siguiente Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
          {.field = "Descripcion", .caption = "Descripción", .width = 260}},
         "tbMantntoFld"},
    }};
    return table;
}


class TfrmFixedAssetsDAct : public TfrmBase {
public:
    // One page as built.
    struct Pagina {
        const PaginaSpec* spec = nullptr;
        TabSheet* sheet = nullptr;
        GridView* grid = nullptr;
        TDataSource* source = nullptr;
        ToolBar* bar = nullptr;
        Action* nuevo = nullptr;
        Action* editar = nullptr;
        Action* eliminar = nullptr;
        Action* excel = nullptr;
        Action* soporte = nullptr;   // null on the policies
        QToolButton* herramientas = nullptr;
    };

    explicit TfrmFixedAssetsDAct(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmFixedAssetsDAct"));
        setCaption(QStringLiteral("Detalle de Activo Fijo"));
        auto* v = new QVBoxLayout(this);
        auto* head = new QGridLayout;
        lbCodigoAct = new QLabel(this);
        lbCodigoAct->setObjectName(QStringLiteral("lbCodigoAct"));
        lbNombreAct = new QLabel(this);
        lbNombreAct->setObjectName(QStringLiteral("lbNombreAct"));
        lbEstado = new QLabel(this);
        lbEstado->setObjectName(QStringLiteral("lbEstado"));
        head->addWidget(new QLabel(QStringLiteral("Código :"), this), 0, 0);
        head->addWidget(lbCodigoAct, 0, 1);
        head->addWidget(lbEstado, 0, 2, Qt::AlignRight);
        head->addWidget(new QLabel(QStringLiteral("Nombre :"), this), 1, 0);
        head->addWidget(lbNombreAct, 1, 1, 1, 2);
        head->setColumnStretch(1, 1);
        v->addLayout(head);

        splitter = new QSplitter(Qt::Vertical, this);
        splitter->setObjectName(QStringLiteral("spArchivos"));
        pcDetalle = new PageControl(splitter, QStringLiteral("pcDetalle"));
        splitter->addWidget(pcDetalle);
        acManager = new ActionList(this);
        for (size_t i = 0; i < paginas().size(); ++i)
            FPaginas[i] = crearPagina(paginas()[i]);

        pnArchivos = new AttachmentPanel(TdmFixedAssets::archivosSpec(
            QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del Mantenimiento?")), splitter);
        pnArchivos->setObjectName(QStringLiteral("pnArchivos"));
        pnArchivos->setOpener(this);
        pnArchivos->tbArchivos->setWindowTitle(QStringLiteral("Archivos"));
        // "Adjuntar Archivos" attaches to the row of the page shown, as its "Adjuntar Soporte".
        acAdjuntarArc = FormHelpers::addAction(*pnArchivos->acManager, this, QStringLiteral("acAdjuntarArc"),
                                               QStringLiteral("Adjuntar Archivos"), QStringLiteral("new"));
        acAdjuntarArc->setExecuteHandler([this](Action&) {
            if (Action* s = paginaActual().soporte)
                s->execute();
        });
        acAdjuntarArc->setUpdateHandler([this](Action& a) {
            Action* s = paginaActual().soporte;
            if (s)
                s->update();
            a.setEnabled(a.hasExecuteHandler() && s && s->isEnabled());
        });
        if (QAction* first = pnArchivos->tbArchivos->actions().value(0))
            pnArchivos->tbArchivos->insertAction(first, acAdjuntarArc);
        else
            pnArchivos->tbArchivos->addAction(acAdjuntarArc);
        pnArchivos->mayChange = [this] { return FPaginas[0].nuevo->hasExecuteHandler(); };
        splitter->addWidget(pnArchivos);
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 1);
        pnArchivos->setVisible(false);
        tArchivo = new DeferredHide({pnArchivos}, 1000, this);
        tArchivo->setObjectName(QStringLiteral("tArchivo"));
        v->addWidget(splitter, 1);

        QObject::connect(pcDetalle, &QTabWidget::currentChanged, this, [this](int) {
            tArchivo->hideNow();
            atajos();
            updateActions();
        });
        atajos();
        setFocusCtl(FPaginas[0].grid);
        resize(900, 560);
    }

    ~TfrmFixedAssetsDAct() override
    {
        for (Pagina& p : FPaginas)
            p.grid->setDataSource(nullptr);
    }

    void doCreateForm(StringList& AParams) override
    {
        for (Pagina& p : FPaginas)
            setGridParams(p.grid);
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para ver el detalle del activo."));
        dmLocal = new TdmFixedAssets(this);
        bool ok = false;
        FActivoId = AParams.values(QStringLiteral("ActivoId")).trimmed().toInt(&ok);
        if (!ok)
            FActivoId = 0;
        for (Pagina& p : FPaginas)
            setColumnImages(*p.grid, p.spec->columns, dm);
        // The pages' "Herramientas" buttons show their picture too.
        QList<QAction*> menus;
        for (const Pagina& p : FPaginas)
            if (p.herramientas)
                menus << p.herramientas->defaultAction();
        FormHelpers::setActionImages(dm, *acManager, menus);
        FormHelpers::setActionImages(dm, *pnArchivos->acManager);
        dmLocal->setConexion(*dm);
        pnArchivos->setConnection(dmLocal->svrCont);
        VerificarPermisos();
        Cargar();
    }

    // ---- the work of the actions (public for scripts)

    void Cargar()
    {
        TdmFixedAssets* d = dmLocal;
        // Loading moves every row: the panel stays as it is.
        FCargando = true;
        FormHelpers::ScopeExit fin([this] { FCargando = false; });
        {
            TTCPClientCall call(*d->svrCont, QStringLiteral("getDetallesActivoPol"), QStringLiteral("TActivoFijo"));
            call->AddParam(QStringLiteral("ActivoId"), FActivoId);
            call->getDataSet(d->tbDetalle, nullptr, QStringLiteral("result"), true);
            call->getDataSet(d->tbModifca, d->tbModifcaFld, QStringLiteral("Modifica"), false);
            call->getDataSet(d->tbMantnto, d->tbMantntoFld, QStringLiteral("Mantnto"), false);
            call->getDataSet(d->tbActivo, d->tbActivoFld, QStringLiteral("Activo"), false);
        }
        if (d->tbDetalle->Active() && d->tbDetalle->FindField(QStringLiteral("ItemId")))
            d->tbDetalle->SetIndexFieldNames(QStringLiteral("ItemId"));
        for (Pagina& p : FPaginas) {
            TClientDataSet* rows = dmLocal->dataset(QLatin1String(p.spec->rows));
            if (rows->Active())
                rows->First();
            p.source->SetDataSet(rows);
            p.grid->setDataSource(p.source);
        }
        MostrarActivo();
        updateActions();
    }

    void abrirEditor(Pagina& APagina, int AOperacion)
    {
        StringList params;
        params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
        params.add(QStringLiteral("ActivoId=%1").arg(FActivoId));
        const QString key = QLatin1String(APagina.spec->key);
        TClientDataSet* rows = dmLocal->dataset(QLatin1String(APagina.spec->rows));
        // The focused row's key also for a new one (its editor reads the layout with it); 0 without a row.
        const TField* id = hayFila(APagina) ? rows->FindField(key) : nullptr;
        params.add(key + QLatin1Char('=') + (id ? id->AsString() : QStringLiteral("0")));
        Pagina* pagina = &APagina;
        FormHelpers::showModalForm(*this, QLatin1String(APagina.spec->library), QLatin1String(APagina.spec->editor),
                                   params, [this, pagina](StringList& results) { EditorFinish(*pagina, results); });
    }

    // An editor's saved record: into its page; a policy brings the asset as the server
    // keeps it, which becomes the detail's own result.
    void EditorFinish(Pagina& APagina, StringList& AResults)
    {
        TClientDataSet* rows = dmLocal->dataset(QLatin1String(APagina.spec->rows));
        if (rows->Active())
            UpdateRecordEdit(rows, AResults, QLatin1String(APagina.spec->result), rcNone, QLatin1String(APagina.spec->key));
        else if (getRecOperation(AResults) == rcAdd)
            PrimeraFila(APagina, getClientDataSet(AResults, QLatin1String(APagina.spec->result)));
        if (&APagina == &FPaginas[0]) {
            TClientDataSet* activo = getClientDataSet(AResults, QStringLiteral("Activo"));
            if (activo && activo->Active() && !activo->IsEmpty() && activo != dmLocal->tbActivo)
                UpdateRecordCDS(activo, dmLocal->tbActivo, dmLocal->tbActivo->IsEmpty() ? rcAdd : rcMod);
            MostrarActivo();
            Results().clear();
            AddResultParam(QStringLiteral("Activo"), dmLocal->tbActivo);
            AddResultParam(QStringLiteral("Operacion"), 1);
        }
        APagina.grid->refresh();
        updateActions();
    }

    // A page whose load brought no table takes its first saved row as its list, with that
    // row's fields and the page's own; a save answered without the row shows nothing.
    void PrimeraFila(Pagina& APagina, TClientDataSet* AFila)
    {
        if (!AFila || !AFila->Active() || AFila->IsEmpty())
            return;
        TClientDataSet* rows = dmLocal->dataset(QLatin1String(APagina.spec->rows));
        TFieldDefs propios;
        if (*APagina.spec->fields) {
            const TFieldDefs& defs = dmLocal->dataset(QLatin1String(APagina.spec->fields))->FieldDefs();
            for (int i = 0; i < defs.Count(); ++i)
                if (!AFila->FindField(defs[i].Name()))
                    propios.Add(defs[i].Name(), defs[i].DataType(), defs[i].Size());
        }
        AFila->First();
        CopyClientDataSet(AFila, rows, true, &propios);
        // The policies go by their item, as loaded.
        if (rows == dmLocal->tbDetalle && rows->FindField(QStringLiteral("ItemId")))
            rows->SetIndexFieldNames(QStringLiteral("ItemId"));
        APagina.source->SetDataSet(rows);
        APagina.grid->setDataSource(APagina.source);
    }

    // Asks for a file and sends it as the support of the page's focused row; the row the
    // server returns replaces it (with its mark).
    void AdjuntarSoporte(Pagina& APagina)
    {
        if (!*APagina.spec->support || !hayFila(APagina))
            return;
        const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Soporte"), QString(),
                                                                        QStringLiteral("Todos los Archivos (*.*)|*.*"));
        if (path.isEmpty())
            return;
        TClientDataSet* rows = dmLocal->dataset(QLatin1String(APagina.spec->rows));
        const QString key = QLatin1String(APagina.spec->key);
        // Both pages upload through the work table: only this reply's row counts.
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        trabajo->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QLatin1String(APagina.spec->support), QStringLiteral("TActivoFijo"));
            call->AddParam(QStringLiteral("ActivoId"), FActivoId);
            call->AddParam(key, int64_t(rows->FieldByName(key)->AsLargeInt()));
            call->AddParam(QStringLiteral("NombreArch"), QFileInfo(path).fileName());
            const qint64 tope = std::min<qint64>(ServerFiles::kMaxAttachBytes, FrameLimits::maxStreamBytes());
            auto archivo = ServerFiles::attachFile(call.client(), path, {.fileName = QString()}, QString(), tope);
            call->getDataSet(trabajo);
        }
        if (trabajo->Active() && !trabajo->IsEmpty())
            UpdateRecordCDS(trabajo, rows, rcMod, key);
        APagina.grid->refresh();
        // The file is attached by now: files that cannot be read again say so, so that it
        // is not attached a second time.
        if (pnArchivos->isVisible())
            runAfterStored(
                QStringLiteral("El archivo quedó adjunto, pero no fue posible leer de nuevo los archivos adjuntos: "),
                [&] { MostrarArchivos(APagina); });
        updateActions();
    }

    // The files of the page's focused row.
    void MostrarArchivos(Pagina& APagina)
    {
        if (!hayFila(APagina))
            return;
        TClientDataSet* rows = dmLocal->dataset(QLatin1String(APagina.spec->rows));
        const TField* anexos = rows->FindField(QStringLiteral("AnexosId"));
        tArchivo->cancel();
        pnArchivos->setContext(QStringLiteral("ArchivoId"), anexos ? anexos->AsInteger() : 0);
        pnArchivos->load();
        pnArchivos->setVisible(true);
        splitter->setSizes({splitter->height() * 2 / 3, splitter->height() / 3});
        updateActions();
    }

    void updateActions()
    {
        for (Pagina& p : FPaginas)
            for (Action* a : {p.nuevo, p.editar, p.eliminar, p.excel, p.soporte})
                if (a)
                    a->update();
        for (QAction* q : pnArchivos->acManager->actions())
            if (auto* a = dynamic_cast<Action*>(q))
                a->update();
    }

    Pagina& paginaActual() { return FPaginas[size_t(std::max(0, pcDetalle->currentIndex()))]; }

    PageControl* pcDetalle = nullptr;
    QSplitter* splitter = nullptr;
    AttachmentPanel* pnArchivos = nullptr;
    DeferredHide* tArchivo = nullptr;
    ActionList* acManager = nullptr;
    Action* acAdjuntarArc = nullptr;
    QLabel* lbCodigoAct = nullptr;
    QLabel* lbNombreAct = nullptr;
    QLabel* lbEstado = nullptr;

private:
    Pagina crearPagina(const PaginaSpec& ASpec)
    {
        Pagina p;
        p.spec = &ASpec;
        const QString sfx = QLatin1String(ASpec.suffix);
        p.sheet = pcDetalle->addSheet(QStringLiteral("ts") + sfx, QString::fromUtf8(ASpec.sheet));
        auto* lay = new QVBoxLayout(p.sheet);
        p.bar = new ToolBar(p.sheet, QStringLiteral("tb") + sfx);
        p.bar->setWindowTitle(QString::fromUtf8(ASpec.bar));
        lay->addWidget(p.bar);
        p.grid = new GridView(p.sheet, QStringLiteral("tv") + sfx);
        addSpecColumns(*p.grid, ASpec.columns, QStringLiteral("tv") + sfx);
        lay->addWidget(p.grid, 1);
        p.source = new TDataSource(QStringLiteral("ds") + sfx, this);

        const auto make = [&](const char* name, const char* caption, const char* image, int tag = 0) {
            return FormHelpers::addAction(*acManager, this, QLatin1String(name) + sfx, QString::fromUtf8(caption),
                                          QLatin1String(image), tag);
        };
        const size_t i = size_t(&ASpec - paginas().data());
        p.nuevo = make("acNuevo", "Nuevo", "New", 0);
        p.editar = make("acEditar", "Editar", "Edit", 1);
        p.eliminar = make("acEliminar", "Eliminar", "Delete", 2);
        for (Action* a : {p.nuevo, p.editar, p.eliminar})
            a->setExecuteHandler([this, i](Action& act) { abrirEditor(FPaginas[i], act.Tag()); });
        p.nuevo->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && activo()); });
        p.editar->setUpdateHandler([this, i](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && hayFila(FPaginas[i]) && mostrada(i));
        });
        p.eliminar->setUpdateHandler([this, i](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && hayFila(FPaginas[i]) && mostrada(i) && activo());
        });
        p.excel = make("acExcel", "Copiar a Excel", "Excel");
        p.excel->setExecuteHandler([this, i](Action&) {
            ExportToExcel(FPaginas[i].grid, QLatin1String(FPaginas[i].spec->excel));
        });
        p.excel->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
        QList<QAction*> herramientas{p.excel};
        if (*ASpec.support) {
            p.soporte = make("acSoporte", "Adjuntar Soporte", "attach");
            p.soporte->setExecuteHandler([this, i](Action&) { AdjuntarSoporte(FPaginas[i]); });
            p.soporte->setUpdateHandler([this, i](Action& a) {
                a.setEnabled(a.hasExecuteHandler() && hayFila(FPaginas[i]) && mostrada(i));
            });
            herramientas.append(p.soporte);
        }
        for (Action* a : {p.nuevo, p.editar, p.eliminar})
            p.bar->addActionButton(a)->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        p.herramientas = FormHelpers::addMenuButton(p.bar, QStringLiteral("btHerramientas") + sfx,
                                                    QStringLiteral("Herramientas"), herramientas, QStringLiteral("tools"));

        const bool conArchivos = *ASpec.support;
        p.grid->OnCellDblClick = [this, i, conArchivos](GridColumn* column) {
            guarded([&] {
                Pagina& pg = FPaginas[i];
                if (conArchivos && column && column->FieldName() == QLatin1String("IndAnexo")) {
                    MostrarArchivos(pg);
                    return;
                }
                pg.editar->update();
                if (pg.editar->isEnabled())
                    pg.editar->execute();
            });
        };
        p.grid->OnFocusedRecordChanged = [this, conArchivos] {
            if (conArchivos && !FCargando && pnArchivos && pnArchivos->isVisible())
                tArchivo->request();
            updateActions();
        };
        return p;
    }

    // Insert, Enter and Delete act on the page shown only.
    void atajos()
    {
        const int shown = pcDetalle->currentIndex();
        for (size_t i = 0; i < FPaginas.size(); ++i) {
            const bool on = int(i) == shown;
            FPaginas[i].nuevo->setShortcut(on ? QKeySequence(Qt::Key_Insert) : QKeySequence());
            FPaginas[i].editar->setShortcut(on ? QKeySequence(Qt::Key_Return) : QKeySequence());
            FPaginas[i].eliminar->setShortcut(on ? QKeySequence(Qt::Key_Delete) : QKeySequence());
        }
    }

    // Without "MOD" nothing is added or removed, and no support is attached; Edit stays.
    void VerificarPermisos()
    {
        TdmBase* dm = dmData();
        if (dm && fixedRule(QStringLiteral("FixedAssets.BPL"), QStringLiteral("MOD")).granted(*dm))
            return;
        for (Pagina& p : FPaginas)
            for (Action* a : {p.nuevo, p.eliminar, p.soporte})
                if (a)
                    a->setExecuteHandler({});
        acAdjuntarArc->setExecuteHandler({});
        updateActions();
    }

    void MostrarActivo()
    {
        TClientDataSet* a = dmLocal->tbActivo;
        const bool fila = a->Active() && !a->IsEmpty();
        const auto text = [&](const char* field) {
            const TField* f = fila ? a->FindField(QLatin1String(field)) : nullptr;
            return f ? f->AsString() : QString();
        };
        lbCodigoAct->setText(text("CodigoAct"));
        lbNombreAct->setText(text("NombreAct"));
        lbEstado->setText(text("EstadoCalc").toUpper());
    }

    bool activo() const
    {
        TClientDataSet* a = dmLocal ? dmLocal->tbActivo : nullptr;
        const TField* e = a && a->Active() && !a->IsEmpty() ? a->FindField(QStringLiteral("Estado")) : nullptr;
        return e && e->AsString() == QLatin1String("AC");
    }

    bool mostrada(size_t i) const { return pcDetalle->currentIndex() == int(i); }

    bool hayFila(const Pagina& APagina) const
    {
        TClientDataSet* rows = dmLocal ? dmLocal->dataset(QLatin1String(APagina.spec->rows)) : nullptr;
        return rows && rows->Active() && !rows->IsEmpty() && GridHaveRecords(APagina.grid);
    }

    TdmFixedAssets* dmLocal = nullptr;
    std::array<Pagina, 3> FPaginas;
    int FActivoId = 0;
    bool FCargando = false;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFixedAssetsDAct);
