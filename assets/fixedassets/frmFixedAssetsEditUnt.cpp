// The asset editor ("Activo Fijo"): one asset's codes, group and useful lives above its
// pages (general data, purchase, opening balances, accumulated values and the additional
// data of movable goods or real estate). Each code is checked when left; the warranty's
// end follows the purchase date; a purchase document fills the purchase from the chosen
// line of its invoice; a saved asset keeps its code, responsible and next maintenance,
// and changes dependency only with "ACT". A copy is saved as a new asset.
#include "assets/common/AssetChecks.h"
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const char* const kMontosEdit = "#,##0";

FieldSpec texto(const char* AField, const char* ALabel, const char* ASheet = "", EditorKind AKind = EditorKind::Upper)
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = AKind,
            .sheet = QLatin1String(ASheet)};
}

FieldSpec monto(const char* AField, const char* ALabel, const char* ASheet)
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Calc,
            .format = QLatin1String(kMontosEdit), .sheet = QLatin1String(ASheet)};
}

FieldSpec meses(const char* AField, const char* ALabel, const char* ASheet = "", const char* AUnit = "")
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Spin,
            .sheet = QLatin1String(ASheet), .unit = QLatin1String(AUnit)};
}

FieldSpec fecha(const char* AField, const char* ALabel, const char* ASheet)
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Date,
            .sheet = QLatin1String(ASheet)};
}

// The NIIF twin of a value (or the date of the commercial value) on the row of the one before.
FieldSpec junto(FieldSpec AField)
{
    AField.beside = true;
    return AField;
}

FieldSpec lookup(const char* AField, const char* ALabel, const char* ABinding, const char* AName, const char* ASheet,
                 CallParams AParams = {})
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Lookup,
            .lookup = QLatin1String(ABinding), .lookupParams = std::move(AParams), .nameField = QLatin1String(AName),
            .upperCase = true, .sheet = QLatin1String(ASheet)};
}

// A third party whose id and shown name go with its number: emptied, both are cleared.
CodeCheck tercero(const char* AObject, const char* AIdField, const char* ANameField)
{
    CodeCheck c = AssetChecks::thirdPartyCheck(QLatin1String(AObject));
    c.preClear = {QLatin1String(ANameField)};
    c.emptiedClears = {QLatin1String(AIdField), QLatin1String(ANameField)};
    c.assign = {{QLatin1String(AIdField), QStringLiteral("TerceroId")},
                {QLatin1String(ANameField), QStringLiteral("NombreTerc")}};
    return c;
}

QList<CodeCheck> checks()
{
    CodeCheck grupo = AssetChecks::groupCheck(QStringLiteral("dbCodigoGrp"));
    // The group's useful life is the local book's; the NIIF one stays as typed.
    grupo.assign = {{"GrupoActId", "GrupoActId"}, {"NombreGrp", "NombreGrp"}, {"VidaUtil", "VidaUtil"}};
    CodeCheck dependencia = AssetChecks::dependencyCheck(QStringLiteral("dbCodigoCar"));
    dependencia.assign = {{"CarpetaId", "CarpetaId"}, {"NombreCar", "NombreCar"}};
    dependencia.after = [](TClientDataSet&, DataEditor& editor) {
        TField* own = editor.Field();
        TClientDataSet* rec = own ? own->DataSet() : nullptr;
        if (TField* arbol = rec ? rec->FindField(QStringLiteral("ArbolId")) : nullptr) {
            if (rec->State() == dsBrowse)
                rec->Edit();
            arbol->SetAsInteger(3);
        }
    };
    CodeCheck proyecto = AssetChecks::costCentreCheck(QStringLiteral("dbCodigoProy"));
    proyecto.assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}};
    // Rubbed out, the cost centre goes with its id and name: saved without one, not with
    // the one before.
    proyecto.emptiedClears = {QStringLiteral("ProyectoId"), QStringLiteral("NombreProy")};
    CodeCheck ciudad = AssetChecks::cityCheck(QStringLiteral("dbCiudadIdNotaria"));
    ciudad.assign = {{"NombreCiudad", "NombreCiudad"}};
    ciudad.emptiedClears = {QStringLiteral("NombreCiudad")};
    return {grupo, dependencia, proyecto, tercero("dbNumeroNitRes", "ResponsableId", "NombreRes"),
            tercero("dbNumeroNit", "ProveedorId", "NombreTerc"), ciudad};
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmFixedAssetsEdit",
    .caption = "Activo Fijo",
    .page = " Activo Fijo ",
    .dataModule = makeFixedAssetsData,
    .keys = {"ActivoId"},
    .load = {.method = "getActivoFijo", .params = {ctx("ActivoId")}, .sides = {{"TipoAdq", "tbTipoAdq"}}},
    .fields = {texto("CodigoAct", "&Código :"),
               texto("NombreAct", "&Nombre :"),
               lookup("CodigoGrp", "&Grupo :", "BuscarGrupoAct", "NombreGrp", ""),
               meses("VidaUtil", "&Vida Útil :", "", "Meses"),
               meses("VidaUtilNIF", "Vida &Util NIIF :", "", "Meses"),
               texto("CodigoAlt", "Código &Barras :"),
               {.field = "TipoBien", .label = "&Tipo :", .kind = EditorKind::ImageCombo,
                .items = {{"M", "Mueble"}, {"I", "Inmueble"}}},
               {.field = "EstadoBien", .label = "&Estado :", .kind = EditorKind::ImageCombo,
                .items = {{"B", "Bueno"}, {"M", "Malo"}, {"R", "Regular"}}},
               // "Generales"
               lookup("CodigoCar", "Dependencia :", "BuscarCarpetaFull", "NombreCar", "tsGenerales",
                      {{"ArbolId", constant("3")}}),
               lookup("CodigoProy", "Centro Costo :", "BuscarProyecto", "NombreProy", "tsGenerales"),
               lookup("NumeroNitRes", "Responsable :", "BuscarTercero", "NombreRes", "tsGenerales",
                      {{"TipoTerc", constant("E")}}),
               texto("Descripcion", "Descripción :", "tsGenerales", EditorKind::Memo),
               // "Compra"
               monto("ValorCompra", "Valor Compra :", "tsCompra"),
               fecha("FechaCompra", "Fecha Compra :", "tsCompra"),
               lookup("NumeroNit", "Proveedor :", "BuscarTercero", "NombreTerc", "tsCompra",
                      {{"TipoTerc", constant("P")}}),
               texto("SoporteCompra", "Factura Compra :", "tsCompra"),
               {.field = "TipoAdquis", .label = "Ti&po Adquisición :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbTipoAdq", .descFields = {"NombreTipAdq"}, .valueField = "TipoAdq"},
                .sheet = "tsCompra"},
               meses("Garantia", "Garantía :", "tsCompra", "meses"),
               fecha("FechaVenceGrt", "Vencimiento Garantía :", "tsCompra"),
               fecha("FechaPrxMnt", "Prox. Mantenimiento :", "tsCompra"),
               // "Saldo Inicial"
               monto("ValorIni", "Valor Inicial Activo :", "tsSaldoIni"),
               junto(monto("ValorIniNIF", "en NIIF :", "tsSaldoIni")),
               monto("DepAcumIni", "Depr. Acum. PCGA :", "tsSaldoIni"),
               junto(monto("DepAcumIniNIF", "en NIIF :", "tsSaldoIni")),
               meses("MesesDepIni", "Meses Depr. PCGA :", "tsSaldoIni"),
               junto(meses("MesesDepIniNIF", "en NIIF :", "tsSaldoIni")),
               monto("Salvamento", "Salvamento :", "tsSaldoIni"),
               // "Acumulado": the server's values, shown only
               monto("DepAcum", "Depreciación PCGA :", "tsAcumulado"),
               junto(monto("DepAcumNIF", "NIIF :", "tsAcumulado")),
               meses("MesesDep", "Meses Depr. PCGA :", "tsAcumulado"),
               junto(meses("MesesDepNIF", "en NIIF :", "tsAcumulado")),
               monto("ValorAct", "Valor Actual Activo :", "tsAcumulado"),
               junto(monto("ValorActNIF", "en NIIF :", "tsAcumulado")),
               monto("ValorCom", "Valor Comercial :", "tsAcumulado"),
               junto(fecha("FechaCom", "Fecha :", "tsAcumulado")),
               // " Datos Adicionales " of movable goods
               texto("Marca", "Marca :", "tsMueble"),
               texto("Modelo", "Modelo :", "tsMueble"),
               texto("Serial", "Serial :", "tsMueble"),
               {.objectName = "dbUbicacion", .field = "Ubicacion", .label = "Ubicación :", .kind = EditorKind::Memo,
                .sheet = "tsMueble"},
               // ... and of real estate
               texto("NumEscritura", "Escritura :", "tsInmueble"),
               texto("NumMatricula", "Matricula :", "tsInmueble"),
               texto("AreaBien", "Área :", "tsInmueble", EditorKind::Text),
               {.objectName = "dbUbicacionInm", .field = "Ubicacion", .label = "Ubicación :", .kind = EditorKind::Memo,
                .sheet = "tsInmueble"},
               texto("Notaria", "&Notaria :", "tsInmueble"),
               lookup("CiudadIdNotaria", "&Ciudad :", "BuscarCiudad", "NombreCiudad", "tsInmueble")},
    .sheets = {{.objectName = "tsGenerales", .caption = "Generales", .parent = "tsCaptura", .pageControl = "pcDatos"},
               {.objectName = "tsCompra", .caption = "Compra", .parent = "tsCaptura", .pageControl = "pcDatos"},
               {.objectName = "tsSaldoIni", .caption = "Saldo Inicial", .parent = "tsCaptura", .pageControl = "pcDatos"},
               {.objectName = "tsAcumulado", .caption = "Acumulado", .parent = "tsCaptura", .pageControl = "pcDatos"},
               {.objectName = "tsMueble", .caption = " Datos Adicionales ", .parent = "tsCaptura",
                .pageControl = "pcDatos"},
               {.objectName = "tsInmueble", .caption = " Datos Adicionales ", .parent = "tsCaptura",
                .pageControl = "pcDatos"}},
    .lockedOnModify = {"dbCodigoAct", "dbNumeroNitRes", "dbFechaPrxMnt"},
    .required = {{.objectName = "dbCodigoAct", .message = "No se ha especificado el Código"},
                 {.objectName = "dbNombreAct", .message = "No se ha especificado el Nombre"},
                 {.objectName = "dbCodigoGrp", .message = "No se ha especificado el Grupo"}},
    .checks = checks(),
    .picks = {{.objectName = "dbCodigoGrp", .library = "ASSETGROUPS.BPL", .cls = "TfrmAssetGroupsView",
               .spaceOpens = false},
              {.objectName = "dbCiudadIdNotaria", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsCiud"},
              {.objectName = "dbNumeroNitRes", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView",
               .extra = {"TIPOTER=E"}, .spaceOpens = false},
              {.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView",
               .extra = {"TIPOTER=P"}, .spaceOpens = false}},
    .saveMethod = "ActualizarActivoFijo",
    .resultName = "Param",
};

class TfrmFixedAssetsEdit : public CatalogEditorForm {
public:
    explicit TfrmFixedAssetsEdit(QObject* AOwner = nullptr) : CatalogEditorForm(kEdit, AOwner) {}

protected:
    void afterBuild() override
    {
        if (TdmBase* dm = dmData())
            FPermisoAct = fixedRule(kFixedAssetsLibrary, QStringLiteral("ACT")).granted(*dm);
        if (TabSheet* acumulado = sheet(QStringLiteral("tsAcumulado")))
            setControlEnabled(acumulado, false);
        if (DataEditor* tipo = editor(QStringLiteral("dbTipoBien")))
            tipo->OnChange = [this, tipo] { MostrarDatosAdicionales(tipo->editValue().toString()); };
        if (QWidget* garantia = control(QStringLiteral("dbGarantia")))
            garantia->installEventFilter(this);
        if (QWidget* proyecto = control(QStringLiteral("dbCodigoProy")))
            proyecto->installEventFilter(this);
        if (DataEditor* soporte = editor(QStringLiteral("dbSoporteCompra"))) {
            markCodeBox(*soporte);
            soporte->OnValidate = [this](QVariant& value, QString& errorText, bool& error) {
                // The lines' window takes the focus: its own leaving asks nothing again.
                if (FEnCompra)
                    return;
                FEnCompra = true;
                FormHelpers::ScopeExit fin([this] { FEnCompra = false; });
                try {
                    DocumentoCompra(value.toString().trimmed());
                } catch (const AppError& e) {
                    error = true;
                    errorText = e.message();
                }
            };
        }
    }

    void afterLoad() override
    {
        TClientDataSet* rec = tbRegistro();
        if (FOperacion() == rcCopy) {
            // A new asset from the loaded one: the same record without its codes.
            setOperation(rcAdd);
            setKey(QStringLiteral("ActivoId"), 0);
            if (!rec->IsEmpty()) {
                rec->Edit();
                for (const char* f : {"CodigoAct", "CodigoAlt"})
                    rec->FieldByName(QLatin1String(f))->SetAsString(QString());
                if (TField* id = rec->FindField(QStringLiteral("ActivoId")))
                    id->SetAsInteger(0);
                rec->Post();
            }
            setCaption(QStringLiteral("Copiar ") + spec().caption + QStringLiteral(" como..."));
        }
        const TField* tipo = rec->Active() ? rec->FindField(QStringLiteral("TipoBien")) : nullptr;
        MostrarDatosAdicionales(tipo && !rec->IsEmpty() ? tipo->AsString() : QString());
        CatalogEditorForm::afterLoad();
    }

    void ModificarRegistro() override
    {
        CatalogEditorForm::ModificarRegistro();
        requireControl(QStringLiteral("dbCodigoCar"))->setEnabled(FPermisoAct);
        setFocusCtl(control(QStringLiteral("dbNombreAct")));
    }

    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::FocusOut && AWatched == control(QStringLiteral("dbGarantia")))
            VenceGarantia();
        // The cost centre has no pick list: a space at its start, which opens one elsewhere,
        // is only swallowed.
        if (AEvent->type() == QEvent::KeyPress && AWatched == control(QStringLiteral("dbCodigoProy"))) {
            auto* line = qobject_cast<QLineEdit*>(static_cast<QWidget*>(AWatched));
            if (static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Space && line && line->cursorPosition() == 0)
                return true;
        }
        return CatalogEditorForm::eventFilter(AWatched, AEvent);
    }

private:
    // The movable-goods page only for "M", the real-estate page only for "I".
    void MostrarDatosAdicionales(const QString& ATipo)
    {
        if (TabSheet* mueble = sheet(QStringLiteral("tsMueble")))
            mueble->setTabVisible(ATipo == QLatin1String("M"));
        if (TabSheet* inmueble = sheet(QStringLiteral("tsInmueble")))
            inmueble->setTabVisible(ATipo == QLatin1String("I"));
    }

    // The warranty ends 30 days a month after the purchase; without a purchase date or
    // months the date typed stays.
    void VenceGarantia()
    {
        TClientDataSet* rec = tbRegistro();
        DataEditor* garantia = editor(QStringLiteral("dbGarantia"));
        if (!rec->Active() || rec->IsEmpty() || !garantia)
            return;
        const QVariant meses = garantia->editValue();
        const TField* compra = rec->FieldByName(QStringLiteral("FechaCompra"));
        if (compra->IsNull() || !meses.isValid() || meses.toString().trimmed().isEmpty())
            return;
        bool ok = false;
        const int n = meses.toString().trimmed().toInt(&ok);
        if (!ok)
            return;
        if (rec->State() == dsBrowse)
            rec->Edit();
        rec->FieldByName(QStringLiteral("FechaVenceGrt"))
            ->SetAsDateTime(QDateTime(compra->AsDateTime().date().addDays(qint64(n) * 30), QTime()));
    }

    // "FC-123": the document type before the first "-", the number after it (0 when it
    // is none). The invoice's lines, when it has any, offer the purchase to copy.
    void DocumentoCompra(const QString& AText)
    {
        if (AText.isEmpty())
            return;
        const qsizetype guion = AText.indexOf(QLatin1Char('-'));
        const QString tipo = guion < 0 ? QString() : AText.left(guion);
        bool ok = false;
        int documento = (guion < 0 ? AText : AText.mid(guion + 1)).trimmed().toInt(&ok);
        if (!ok)
            documento = 0;
        // The look-ups share the work table: only this reply's lines open the choice.
        TClientDataSet* trabajo = tbTrabajo();
        trabajo->Close();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getDatosCompra"), QStringLiteral("TActivoFijo"));
            call->AddParam(QStringLiteral("TipoDocId"), tipo);
            call->AddParam(QStringLiteral("Documento"), documento);
            call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
        }
        if (!trabajo->Active() || trabajo->IsEmpty())
            return;
        StringList params;
        params.add(QStringLiteral("TipoDocId=") + tipo);
        params.add(QStringLiteral("Documento=") + QString::number(documento));
        FormHelpers::showModalForm(*this, kFixedAssetsLibrary, QStringLiteral("TfrmFixedAssetsComp"), params,
                                   [this](StringList& results) { CopiarCompra(results); });
    }

    void CopiarCompra(StringList& AResults)
    {
        const int i = AResults.indexOf(QStringLiteral("Compra"));
        auto* linea = i < 0 ? nullptr : qobject_cast<TClientDataSet*>(AResults.objects(i));
        TClientDataSet* rec = tbRegistro();
        if (!linea || !linea->Active() || linea->IsEmpty() || !rec->Active() || rec->IsEmpty())
            return;
        if (rec->State() == dsBrowse)
            rec->Edit();
        rec->FieldByName(QStringLiteral("NombreTerc"))->SetAsString(QString());
        // Each value by its type: the purchase value to the last cent, never through a
        // floating-point number.
        for (const char* f : {"FechaCompra", "ValorCompra", "ProveedorId", "NumeroNit", "NombreTerc"})
            if (TField* from = linea->FindField(QLatin1String(f)))
                setFieldValue(from, rec->FieldByName(QLatin1String(f)));
    }

    bool FPermisoAct = false;
    bool FEnCompra = false;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFixedAssetsEdit);
