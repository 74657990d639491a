// The query builder ("Consultas Personalizadas"): the area's queries, and for the one
// chosen a criteria grid whose columns are its fields (conditions, totals, grouping),
// a free condition and the number of rows; the run opens the result in the same tab.
// Criteria are saved to and opened from a file the user chooses.
#include "admin/customqueries/dmCustomQueriesUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qint64 kCamposTag = 1;
const QString kFiltro = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Consulta (*.dat)|*.dat");

class TfrmCustomQueriesView : public TfrmBase {
public:
    explicit TfrmCustomQueriesView(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmCustomQueriesView"));
        setCaption(QStringLiteral("Consultas Personalizadas"));
        auto* outer = new QVBoxLayout(this);
        auto* top = new QHBoxLayout;
        auto* lbConsulta = new QLabel(QStringLiteral("Consultas disponibles :"), this);
        cbConsulta = new ImageComboBox(this, QStringLiteral("cbConsulta"));
        cbConsulta->setMinimumWidth(360);
        lbConsulta->setBuddy(cbConsulta);
        top->addWidget(lbConsulta);
        top->addWidget(cbConsulta, 1);
        outer->addLayout(top);

        pcConsulta = new PageControl(this, QStringLiteral("pcConsulta"));
        tsInicio = pcConsulta->addSheet(QStringLiteral("tsInicio"), QString());
        auto* inicio = new QVBoxLayout(tsInicio);
        auto* aviso
            = new QLabel(QStringLiteral("Seleccione una consulta de la lista de consultas disponibles"), tsInicio);
        aviso->setObjectName(QStringLiteral("lbSeleccione"));
        aviso->setAlignment(Qt::AlignCenter);
        aviso->setFrameShape(QFrame::Box);
        inicio->addStretch(1);
        inicio->addWidget(aviso, 0, Qt::AlignCenter);
        inicio->addStretch(1);

        tsCriterios = pcConsulta->addSheet(QStringLiteral("tsCriterios"), QString());
        auto* criterios = new QVBoxLayout(tsCriterios);
        acManager = new ActionList(this);
        tbMenu = new ToolBar(tsCriterios, QStringLiteral("tbMenu"));
        acEjecutar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEjecutar"),
            QStringLiteral("Ejecutar Consulta"), QStringLiteral("begin"));
        acEjecutar->setShortcut(QKeySequence(Qt::Key_F12));
        acGuardar = FormHelpers::addAction(
            *acManager, this, QStringLiteral("acGuardar"), QStringLiteral("Guardar"), QStringLiteral("save"));
        acGuardar->setHint(QStringLiteral("Guardar Consulta"));
        acAbrir = FormHelpers::addAction(
            *acManager, this, QStringLiteral("acAbrir"), QStringLiteral("Abrir"), QStringLiteral("folder"));
        acAbrir->setHint(QStringLiteral("Abrir Consulta"));
        tbMenu->addAction(acEjecutar);
        tbMenu->addSeparator();
        tbMenu->addAction(acGuardar);
        tbMenu->addSeparator();
        tbMenu->addAction(acAbrir);
        criterios->addWidget(tbMenu);

        dsFiltro = new TDataSource(QStringLiteral("dsFiltro"), this);
        tvFiltro = new GridView(tsCriterios, QStringLiteral("tvFiltro"));
        tvFiltro->setHeaderHeight(21);
        tvFiltro->RowHeight = 24;
        tvFiltro->setDataSource(dsFiltro);
        criterios->addWidget(tvFiltro, 1);

        pcOpciones = new PageControl(tsCriterios, QStringLiteral("pcOpciones"));
        TabSheet* tsAdicional
            = pcOpciones->addSheet(QStringLiteral("tsAdicional"), QStringLiteral(" Filtros Adicionales "));
        auto* adicional = new QVBoxLayout(tsAdicional);
        auto* lbCondicion = new QLabel(QStringLiteral("Condición Adicional de Filtrado :"), tsAdicional);
        edCondicion = new Memo(tsAdicional, QStringLiteral("edCondicion"));
        lbCondicion->setBuddy(edCondicion);
        adicional->addWidget(lbCondicion);
        adicional->addWidget(edCondicion);
        TabSheet* tsOtros = pcOpciones->addSheet(QStringLiteral("tsOtros"), QStringLiteral(" Otros Parámetros "));
        auto* otros = new QHBoxLayout(tsOtros);
        auto* lbRegistros = new QLabel(QStringLiteral("Número máximo de registros a recuperar :"), tsOtros);
        edRegistros = new SpinEdit(tsOtros, QStringLiteral("edRegistros"));
        edRegistros->setRange(0, 1000000);
        edRegistros->setValue(100);
        lbRegistros->setBuddy(edRegistros);
        otros->addWidget(lbRegistros);
        otros->addWidget(edRegistros);
        otros->addStretch(1);
        pcOpciones->setMaximumHeight(140);
        criterios->addWidget(pcOpciones);
        outer->addWidget(pcConsulta, 1);

        const auto elegida = [this](Action& a) { a.setEnabled(cbConsulta->ItemIndex() > 0); };
        acEjecutar->setExecuteHandler([this](Action&) { acEjecutarExecute(); });
        acEjecutar->setUpdateHandler(elegida);
        acGuardar->setExecuteHandler([this](Action&) { acGuardarExecute(); });
        acGuardar->setUpdateHandler(elegida);
        acAbrir->setExecuteHandler([this](Action&) { acAbrirExecute(); });
        connect(cbConsulta, &QComboBox::currentIndexChanged, this, [this](int) {
            if (!FCargando)
                guarded([this] { cbConsultaChange(); });
        });
        buildEditors();
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        pcConsulta->setTabsVisible(false);
        pcConsulta->setActivePage(tsInicio);
        dmLocal = new TdmCustomQueries(this);
        TdmBase* dm = dmData();
        if (dm) {
            dmLocal->setConexion(*dm);
            FGrupoStyle = dm->AddAppStyle(QStringLiteral("CustomQueriesGrupo"), QColor(245, 245, 253), QColor(0, 0, 0));
            cbConsulta->setImages(dm->ilImages);
            tbMenu->setImages(dm->ilImages);
            FormHelpers::setActionImages(dm, *acManager);
        }
        setFocusCtl(tvFiltro);
        bool ok = false;
        FAreaId = AParams.values(QStringLiteral("AreaId")).trimmed().toInt(&ok);
        if (!ok)
            FAreaId = 1;
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConsultasArea"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("AreaId"), FAreaId);
            call->getDataSet(dmLocal->tbConsulta, nullptr, QString(), true, true);
        }
        FCargando = true;
        cbConsulta->Items().Clear();
        cbConsulta->Items().Add(QStringLiteral("Seleccione una Consulta"), 0);
        TClientDataSet* consultas = dmLocal->tbConsulta;
        if (consultas->Active() && consultas->FindField(QStringLiteral("ConsultaId")))
            for (consultas->First(); !consultas->Eof(); consultas->Next())
                cbConsulta->Items().Add(consultas->FieldByName(QStringLiteral("NombreCons"))->AsString(),
                    consultas->FieldByName(QStringLiteral("ConsultaId"))->AsInteger());
        cbConsulta->setItemIndex(0);
        FCargando = false;
        dsFiltro->SetDataSet(dmLocal->tbFiltro);
        acManager->updateNow();
    }

    // --- the criteria grid
    void cbConsultaChange()
    {
        if (cbConsulta->ItemIndex() <= 0) {
            pcConsulta->setActivePage(tsInicio);
            acManager->updateNow();
            return;
        }
        pcConsulta->setActivePage(tsCriterios);
        FConsultaId = cbConsulta->editValue().toInt();
        dsFiltro->SetDataSet(nullptr);
        tvFiltro->removeColumnsByTag(kCamposTag);
        // The criteria of the query left go now: a dictionary that fails to load leaves no
        // grid whose cells a run or a save would send under the new query.
        dmLocal->tbFiltro->Close();
        acManager->updateNow();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDiccionario"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ConsultaId"), FConsultaId);
            // What the reply leaves out is nothing: never the fields or formats of the query before.
            takeReplyTable(call.client(), dmLocal->tbCampos, nullptr, QString(), true, true);
            takeReplyTable(call.client(), dmLocal->tbFormato, nullptr, QStringLiteral("Formato"), false, true);
        }
        QStringList campos;
        TClientDataSet* dic = dmLocal->tbCampos;
        if (dic->Active() && dic->FindField(QStringLiteral("COLUMN_NAME")))
            for (dic->First(); !dic->Eof(); dic->Next()) {
                const QString nombre = dic->FieldByName(QStringLiteral("COLUMN_NAME"))->AsString();
                if (!nombre.isEmpty() && !campos.contains(nombre, Qt::CaseInsensitive))
                    campos << nombre;
            }
        dmLocal->crearFiltro(campos);
        dsFiltro->SetDataSet(dmLocal->tbFiltro);
        buildColumns(campos);
    }

    // The width and caption of a field's column (formats first, then the dictionary).
    std::pair<int, QString> columnLook(const QString& AField) const
    {
        int width = 0;
        QString caption = AField;
        TClientDataSet* formato = dmLocal->tbFormato;
        if (formato->Active() && formato->FindField(QStringLiteral("NombreCamp"))
            && formato->Locate(QStringLiteral("NombreCamp"), AField.toUpper())) {
            if (TField* ancho = formato->FindField(QStringLiteral("AnchoCol")); ancho && ancho->AsInteger() > 0)
                width = ancho->AsInteger();
            if (TField* titulo = formato->FindField(QStringLiteral("Titulo")); titulo && !titulo->AsString().isEmpty())
                caption = titulo->AsString();
        }
        TClientDataSet* dic = dmLocal->tbCampos;
        if (width == 0 && dic->Active() && dic->Locate(QStringLiteral("COLUMN_NAME"), AField)) {
            TField* tipo = dic->FindField(QStringLiteral("COLUMN_DATATYPE"));
            TField* largo = dic->FindField(QStringLiteral("COLUMN_LENGTH"));
            if (tipo && largo && tipo->AsInteger() == 23)
                width = 9 * largo->AsInteger();
        }
        if (width < 100)
            width = 120;
        return {width, caption};
    }

    void buildColumns(const QStringList& ACampos)
    {
        tvFiltro->BeginUpdate();
        if (tvFiltro->Bands().empty()) {
            FBandaFija = tvFiltro->addBand(QString());
            tvFiltro->setBandFixed(FBandaFija);
            FBandaCampos = tvFiltro->addBand(QString());
            tvFiltro->setBandHeadersVisible(false);
        }
        GridColumn* tipo
            = tvFiltro->addColumn(QStringLiteral("tvFiltroTipoLinea"), QStringLiteral("TipoLinea"), QString(), 120);
        tipo->Tag = kCamposTag;
        tipo->Band = FBandaFija;
        tipo->MergeCells = true;
        tipo->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        tipo->Options = {.Filtering = false, .Sorting = false, .Moving = false, .Editing = false, .Focusing = false};
        for (const QString& f : ACampos) {
            const auto [width, caption] = columnLook(f);
            GridColumn* c = tvFiltro->addColumn(QStringLiteral("tvFiltro") + f, f, caption, width);
            c->Tag = kCamposTag;
            c->Band = FBandaCampos;
            c->Options.Sorting = false;
            c->Options.Filtering = false;
            c->Options.Editing = true;
            c->ValueChecked = QStringLiteral("S");
            c->ValueUnchecked = QStringLiteral("N");
            c->OnGetProperties = [this](const GridRecord& r, GridColumn*) -> const GridCellEditor* {
                return editorOf(r.Values(QStringLiteral("TipoLinea")).toString());
            };
            if (f.toUpper() == QLatin1String("EMPRESAID"))
                c->setVisible(false);
        }
        tvFiltro->OnGetContentStyle = [this](const GridRecord&, GridColumn* c) -> CellStyle* {
            return c && c->FieldName() == QLatin1String("TipoLinea") ? FGrupoStyle : nullptr;
        };
        // Separator rows take nothing.
        tvFiltro->OnEditing = [this](GridColumn*, bool& allow) {
            allow = allow && !dmLocal->tbFiltro->FieldByName(QStringLiteral("TipoLinea"))->AsString().isEmpty();
        };
        // ... and are never focused: the focus steps over them the way it was going.
        tvFiltro->OnFocusedRecordChanged = [this] { saltarSeparador(); };
        tvFiltro->EndUpdate();
        tvFiltro->refresh();
    }

    void saltarSeparador()
    {
        TClientDataSet* filtro = dmLocal->tbFiltro;
        if (FSaltando || !filtro->Active() || filtro->IsEmpty())
            return;
        const int actual = filtro->RecNo();
        if (filtro->FieldByName(QStringLiteral("TipoLinea"))->AsString().isEmpty()) {
            FSaltando = true;
            auto done = qScopeGuard([this] { FSaltando = false; });
            const int destino
                = actual < FFilaAnterior && actual > 1 ? actual - 1 : std::min(actual + 1, filtro->RecordCount());
            tvFiltro->focusRecNo(destino);
            filtro->SetRecNo(destino);
        }
        FFilaAnterior = filtro->RecNo();
    }

    const GridCellEditor* editorOf(const QString& ATipo) const
    {
        if (ATipo == QLatin1String(kFiltros))
            return &FEditorFiltro;
        if (ATipo == QLatin1String(kTotales))
            return &FEditorTotales;
        if (ATipo == QLatin1String(kAgrupar))
            return &FEditorAgrupar;
        return nullptr;
    }

    void buildEditors()
    {
        FEditorFiltro.Kind = GridEditorKind::Text;
        FEditorFiltro.Name = QStringLiteral("edFiltro");
        FEditorFiltro.OnValidate = [](QVariant& value, QString& errorText, bool& error) {
            const QString text = value.toString();
            if (text.isEmpty())
                return;
            const QString fragmento = TdmCustomQueries::AnalizarFiltro(text, TdmCustomQueries::getCommandFlt(text));
            if (fragmento.size() > 255) {
                error = true;
                errorText = QStringLiteral("El criterio es demasiado largo");
                return;
            }
            value = fragmento;
        };
        FEditorTotales.Kind = GridEditorKind::List;
        FEditorTotales.Name = QStringLiteral("edTotales");
        for (const auto& [valor, texto] : funcionesResumenItems())
            FEditorTotales.Items.Add(texto, valor);
        FEditorAgrupar.Kind = GridEditorKind::Check;
        FEditorAgrupar.Name = QStringLiteral("edAgrupar");
    }

    QString nombreConsulta() const { return cbConsulta->ItemIndex() > 0 ? cbConsulta->currentText() : QString(); }

    // --- actions
    void acEjecutarExecute()
    {
        TClientDataSet* filtro = dmLocal->tbFiltro;
        if (!filtro->Active())
            return;
        tvFiltro->postEditor();
        if (filtro->State() == dsEdit || filtro->State() == dsInsert)
            filtro->Post();
        const int actual = filtro->RecNo();
        CustomQueryCriteria c;
        filtro->DisableControls();
        {
            auto restore = qScopeGuard([&] {
                if (actual > 0)
                    filtro->SetRecNo(actual);
                filtro->EnableControls();
            });
            c = dmLocal->criterios(edCondicion->toPlainText());
        }
        CustomQueryColumns campos;
        campos.lines.setText(c.campos.join(QLatin1Char('\n')));
        StringList params;
        params.add(QStringLiteral("ConsultaId=") + QString::number(FConsultaId));
        params.add(QStringLiteral("NombreCons=") + nombreConsulta());
        params.add(QStringLiteral("Filtro=") + c.filtro);
        params.add(QStringLiteral("Grupos=") + c.grupos);
        params.add(QStringLiteral("Resumen=") + c.resumen);
        params.add(QStringLiteral("Registros=") + QString::number(edRegistros->value()));
        params.addObject(QStringLiteral("Formato"), dmLocal->tbFormato);
        params.addObject(QStringLiteral("Campos"), &campos);
        OpenNewForm(QString::fromLatin1(kCustomQueriesLibrary), QStringLiteral("TfrmCustomQueriesData"), &params,
            nullptr, true);
    }

    void acGuardarExecute()
    {
        if (!dmLocal->tbFiltro->Active())
            return;
        tvFiltro->postEditor();
        const QString archivo = MessageService::instance().getSaveFileName(
            QStringLiteral("Guardar Consulta"), nombreConsulta() + QStringLiteral(".dat"), kFiltro);
        if (archivo.isEmpty())
            return;
        dmLocal->guardarCriterios(archivo, FConsultaId, nombreConsulta());
    }

    void acAbrirExecute()
    {
        const QString archivo = MessageService::instance().getOpenFileName(
            QStringLiteral("Abrir Consulta"), nombreConsulta() + QStringLiteral(".dat"), kFiltro);
        if (archivo.isEmpty())
            return;
        // The file is read whole before anything on the form changes.
        const int vista = TdmCustomQueries::leerConsultaId(archivo);
        const auto celdas = TdmCustomQueries::leerCriterios(archivo);
        const int indice = cbConsulta->Items().indexOfValue(QString::number(vista));
        if (indice <= 0)
            throw AppError(QStringLiteral(
                "El archivo seleccionado no corresponde a una consulta en la lista de consultas disponibiles"));
        if (indice != cbConsulta->ItemIndex())
            cbConsulta->setItemIndex(indice);
        else
            cbConsultaChange();
        dmLocal->aplicarCriterios(celdas);
        tvFiltro->refresh();
    }

    TdmCustomQueries* dmLocal = nullptr;
    ImageComboBox* cbConsulta = nullptr;
    PageControl* pcConsulta = nullptr;
    TabSheet* tsInicio = nullptr;
    TabSheet* tsCriterios = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    Action* acEjecutar = nullptr;
    Action* acGuardar = nullptr;
    Action* acAbrir = nullptr;
    TDataSource* dsFiltro = nullptr;
    GridView* tvFiltro = nullptr;
    PageControl* pcOpciones = nullptr;
    Memo* edCondicion = nullptr;
    SpinEdit* edRegistros = nullptr;
    int FAreaId = 1;
    int FConsultaId = 0;
    CellStyle* FGrupoStyle = nullptr;

private:
    GridCellEditor FEditorFiltro;
    GridCellEditor FEditorTotales;
    GridCellEditor FEditorAgrupar;
    int FBandaFija = -1;
    int FBandaCampos = -1;
    bool FCargando = false;
    bool FSaltando = false;
    int FFilaAnterior = 1;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCustomQueriesView);
