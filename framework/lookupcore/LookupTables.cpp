#include "framework/lookupcore/LookupTables.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

namespace lookup {
namespace {

ListField S(const char* n, int size) { return {QString::fromUtf8(n), ftString, size}; }
ListField Cur(const char* n) { return {QString::fromUtf8(n), ftCurrency, 0}; }
ListField Dt(const char* n) { return {QString::fromUtf8(n), ftDateTime, 0}; }
ListField Int(const char* n) { return {QString::fromUtf8(n), ftInteger, 0}; }
ListColumn Col(const char* f, const char* caption, int width,
               Qt::Alignment header = Qt::AlignLeft | Qt::AlignVCenter)
{
    return {QString::fromUtf8(f), QString::fromUtf8(caption), width, header};
}
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Center = Qt::AlignHCenter | Qt::AlignVCenter;

ParamSpec Search(const char* name) { return {ParamSpec::Search, QString::fromUtf8(name), {}, 0}; }
ParamSpec LineInt(const char* name, const char* line = nullptr, qint64 fallback = 0)
{
    return {ParamSpec::LineInt, QString::fromUtf8(name), QString::fromUtf8(line ? line : name), fallback};
}
ParamSpec LineText(const char* name, const char* line = nullptr)
{
    return {ParamSpec::LineText, QString::fromUtf8(name), QString::fromUtf8(line ? line : name), 0};
}
ParamSpec TagOf(const char* name, const char* line)
{
    return {ParamSpec::TagOf, QString::fromUtf8(name), QString::fromUtf8(line), 0};
}
ParamSpec TextOf(const char* name, const char* line)
{
    return {ParamSpec::TextOf, QString::fromUtf8(name), QString::fromUtf8(line), 0};
}
ParamSpec DateOf(const char* name, const char* line)
{
    return {ParamSpec::DateOf, QString::fromUtf8(name), QString::fromUtf8(line), 0};
}
ParamSpec LineIntOrTag(const char* name, const char* line)
{
    return {ParamSpec::LineIntOrTag, QString::fromUtf8(name), QString::fromUtf8(line), 0};
}

QuerySpec Q(int findType, const char* cls, const char* method, QList<ParamSpec> params, int minLength = 0)
{
    return {findType, QString::fromUtf8(cls), QString::fromUtf8(method), std::move(params), minLength};
}

BindingSpec B(const char* name, const char* owner, int findType, QList<ListField> fields,
              QList<ListColumn> columns, const char* key, int width,
              std::function<void(TClientDataSet&)> afterOpen = {})
{
    return {QString::fromUtf8(name), QString::fromUtf8(owner), findType,
            ListLayout{std::move(fields), std::move(columns), QString::fromUtf8(key), width, std::move(afterOpen)}};
}

bool toInteger(const QString& text, qint64& out)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (ok)
        out = v;
    return ok;
}

} // namespace

void formatLoteList(TClientDataSet& ds)
{
    if (TField* f = ds.FindField(QStringLiteral("Cantidad")))
        f->SetDisplayFormat(QStringLiteral("#,##0.00;(-#,##0.00)"));
    if (TField* f = ds.FindField(QStringLiteral("Vencimiento"))) {
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        f->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

void formatTarifaList(TClientDataSet& ds)
{
    if (TField* f = ds.FindField(QStringLiteral("TasaImpto")))
        f->SetDisplayFormat(QStringLiteral("#,##0.00%;(-#,##0.00%)"));
}

void formatCantidadList(TClientDataSet& ds)
{
    if (TField* f = ds.FindField(QStringLiteral("Cantidad")))
        f->SetDisplayFormat(QStringLiteral("#,##0.00;(-#,##0.00)"));
}

Query buildQuery(const QuerySpec& spec, const Request& request, BadInteger bad)
{
    Query q;
    q.cls = spec.cls;
    q.method = spec.method;
    if (spec.minLength > 0 && request.text.size() < spec.minLength) {
        q.skip = true;
        return q;
    }
    for (const ParamSpec& p : spec.params) {
        const CapturedLine* line = p.line.isEmpty() ? nullptr : request.line(p.line);
        switch (p.kind) {
        case ParamSpec::Search:
            q.params.append({p.name, request.text});
            break;
        case ParamSpec::LineText:
            q.params.append({p.name, line && line->hasValue ? line->value : QString()});
            break;
        case ParamSpec::LineInt: {
            qint64 v = p.fallback;
            if (line && line->hasValue && !toInteger(line->value, v)) {
                if (bad == BadInteger::Fail)
                    throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(line->value));
                v = p.fallback;
            }
            q.params.append({p.name, QVariant::fromValue<qint64>(v)});
            break;
        }
        case ParamSpec::TagOf:
            q.params.append({p.name, QVariant::fromValue<qint64>(line && line->hasControl ? line->tag : 0)});
            break;
        case ParamSpec::TextOf:
            q.params.append({p.name, line && line->hasControl ? line->text : QString()});
            break;
        case ParamSpec::DateOf: {
            QDateTime d = line && line->hasControl ? line->date : QDateTime();
            if (!d.isValid())
                d = naive::fromSerial(0); // the date value zero
            q.params.append({p.name, d});
            break;
        }
        case ParamSpec::LineIntOrTag: {
            qint64 v = 0;
            if (line && line->hasValue && !line->value.isEmpty()) {
                if (!toInteger(line->value, v)) {
                    if (bad == BadInteger::Fail)
                        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(line->value));
                    v = 0;
                }
            } else if (line && line->hasControl) {
                v = line->tag;
            }
            q.params.append({p.name, QVariant::fromValue<qint64>(v)});
            break;
        }
        }
    }
    return q;
}

const QList<QuerySpec>& generalQueries()
{
    static const QList<QuerySpec> table = {
        Q(1, "TContable", "getCuentaFind", {Search("CuentaId")}),
        Q(2, "TContable", "getCiudadFind", {Search("CiudadId")}),
        Q(3, "TInventar", "getBodegaFind", {Search("CodigoBod")}),
        Q(4, "TContable", "getTerceroFind", {Search("NumeroNit"), LineText("TipoTerc")}),
        Q(5, "TInventar", "getMotivoFind", {Search("CodigoMot")}),
        Q(6, "TConsole", "getUsuarioFind", {Search("CodigoUsr")}),
        Q(7, "TConsole", "getCarpetaFind", {Search("NombreCar"), LineInt("ArbolId"), TagOf("PadreId", "Padre")}),
        Q(8, "TConsole", "getCargoFind", {Search("CodigoCar")}),
        Q(9, "TContable", "getTipoDocFind", {Search("TipoDocId"), LineText("Alcance")}),
        Q(10, "TContable", "getProyectoFind", {Search("CodigoProy")}),
        Q(11, "TConsole", "getCarpetaFullFind", {Search("NombreCar"), LineInt("ArbolId")}),
        Q(12, "TDocumental", "getSerieDocFind", {Search("CodigoSer")}),
        Q(13, "TDocumental", "getSubSerieDocFind", {TagOf("SerieId", "SerieId"), Search("CodigoSub")}),
        Q(14, "TConsole", "getPerfilFind", {Search("CodigoPrf")}),
        Q(15, "TInventar", "getArticuloFind", {Search("CodigoProd")}),
        Q(16, "TNomina", "getFondoFind", {Search("CodigoFdo"), LineText("TipoFondo")}),
        Q(17, "TConsole", "getOcupacionFind", {Search("CodigoOcup")}),
        Q(18, "TConsole", "getEspecialidadFind", {Search("CodigoEsp")}),
        Q(19, "TInventar", "getFamiliaFind", {Search("CodigoFam")}),
        Q(20, "TInventar", "getTipoTrasladoFind", {Search("CodigoTra")}),
        Q(21, "TInventar", "getLoteInvFind", {Search("LoteNro"), TagOf("ProductoId", "Producto"), LineInt("BodegaId")}),
        Q(22, "TInventar", "getTipoSolicitudFind", {Search("CodigoTSol")}),
        Q(23, "TContable", "getSucursalFind", {Search("CodigoSuc")}),
        Q(24, "TNomina", "getConceptoFind", {Search("NombreConc")}),
        Q(25, "TConsole", "getEmpresaFind", {Search("NombreEmpr")}),
        Q(26, "TConsole", "getPaisFind", {Search("NombrePais")}),
        Q(27, "TNomina", "getCausalRetFind", {Search("NombreRet")}),
        Q(28, "TInventar", "getCodClasifProdFind", {Search("CodigoClas"), LineInt("CodClasif")}),
        Q(29, "TInventar", "getGruposProdFind", {Search("CodigoGrp")}),
        Q(30, "TConsole", "getRegistroTablaFind", {Search("Codigo"), LineText("Tabla")}),
        Q(31, "TContable", "getPlantillaCartFind", {Search("Codigo"), LineText("Alcance")}),
        Q(32, "TContable", "getConceptosTesFind", {Search("ConceptoId"), LineText("Alcance")}),
        Q(33, "TContable", "getFormaPagoFind", {Search("CodigoPago"), LineText("Alcance"), TextOf("TipoDocId", "TipoDocId")}),
        Q(34, "TInventar", "getTarifaImptoFind", {Search("CodigoTar"), LineInt("TipoImpto", nullptr, 1)}),
        Q(35, "TInventar", "getListaPrecioFind", {Search("CodigoLst")}),
        Q(36, "TInventar", "getPlantillaFactFind", {Search("CodigoPlan")}),
        Q(37, "TNomina", "getRepsFind", {Search("NombreReps")}),
        Q(38, "TInventar", "getTipocmpFind", {Search("NombreCmp")}),
        Q(39, "TInventar", "getFlujoFind", {Search("NombreFlj")}),
        Q(41, "TContable", "getTercerosNitFind", {Search("NitFiscal")}),
        Q(42, "TContable", "getConcepDIANFind", {Search("ConcDIANId")}),
        Q(43, "TContable", "getGrupoNIFFind", {Search("CodigoGrp")}),
        Q(44, "TInventar", "getBodegaFindOt", {Search("CodigoBod")}),
        Q(45, "TContable", "getPrefijoFind", {Search("CodigoPre")}),
        Q(46, "TActivoFijo", "getGrupoActFind", {Search("CodigoGrp")}),
        Q(47, "TInventar", "getArticuloKardexFind", {Search("CodigoProd")}),
        Q(48, "TActivoFijo", "getActivoFijoFind", {Search("CodigoAct")}),
        Q(49, "TCostos", "getConceptoFind", {Search("CodigoConc")}),
        Q(50, "TNomina", "getTipoEmpleoFind", {Search("CodigoEmp")}),
        Q(51, "TContable", "getCiuuFind", {Search("CiuuId")}),
        Q(52, "TInventar", "getArticuloCantidadFind", {Search("CodigoProd"), LineText("BodegaId")}),
        Q(53, "TNomina", "getCentroTrabFind", {Search("CodigoCen")}),
        Q(54, "TNomina", "getCiuuRlFind", {Search("CiuuRlId")}),
    };
    return table;
}

const QList<BindingSpec>& generalBindings()
{
    static const QList<BindingSpec> table = {
        B("BuscarCuenta", "TFindCont", 1, {S("CuentaId", 50), S("NombreCuenta", 120)},
          {Col("NombreCuenta", "Nombre de la Cuenta", 280), Col("CuentaId", "Cuenta", 100)}, "CuentaId", 400),
        B("BuscarCiudad", "TFindCont", 2, {S("CiudadId", 50), S("NombreCiudad", 120)},
          {Col("NombreCiudad", "Nombre de la Ciudad", 280), Col("CiudadId", "Ciudad", 100)}, "CiudadId", 400),
        B("BuscarBodega", "TFindCont", 3, {S("CodigoBod", 50), S("NombreBod", 120)},
          {Col("NombreBod", "Nombre Bodega", 280), Col("CodigoBod", "Bodega", 100)}, "CodigoBod", 400),
        B("BuscarTercero", "TFindCont", 4, {S("NumeroNit", 50), S("NombreTerc", 120), S("NombreComr", 120)},
          {Col("NombreTerc", "Nombre", 280), Col("NombreComr", "Nombre Comercial", 280), Col("NumeroNit", "Identificación", 100)},
          "NumeroNit", 680),
        B("BuscarMotivoMov", "TFindCont", 5, {S("CodigoMot", 50), S("NombreMot", 120)},
          {Col("NombreMot", "Descripción Motivo", 280), Col("CodigoMot", "Motivo", 100)}, "CodigoMot", 400),
        B("BuscarUsuario", "TFindCont", 6, {S("CodigoUsr", 60), S("NombreUsr", 120)},
          {Col("NombreUsr", "Nombre", 280), Col("CodigoUsr", "Código", 160)}, "CodigoUsr", 460),
        B("BuscarCarpeta", "TFindCont", 7, {S("NombreCar", 120)}, {Col("NombreCar", "Nombre", 280)}, "NombreCar", 300),
        B("BuscarCarpetaFull", "TFindCont", 11, {S("CodigoCar", 50), S("NombreCar", 120)},
          {Col("NombreCar", "Nombre Sección", 280), Col("CodigoCar", "Sección", 60)}, "CodigoCar", 360),
        B("BuscarCargo", "TFindCont", 8, {S("CodigoCar", 50), S("NombreCar", 120)},
          {Col("NombreCar", "Nombre", 280), Col("CodigoCar", "Código", 160)}, "CodigoCar", 460),
        B("BuscarTipoDoc", "TFindCont", 9, {S("TipoDocId", 40), S("NombreTDoc", 120)},
          {Col("NombreTDoc", "Tipo Documento", 280), Col("TipoDocId", "T.D.", 60)}, "TipoDocId", 360),
        B("BuscarProyecto", "TFindCont", 10, {S("CodigoProy", 50), S("NombreProy", 120)},
          {Col("NombreProy", "Nombre del Proyecto", 280), Col("CodigoProy", "Proy", 160)}, "CodigoProy", 460),
        B("BuscarSerieDoc", "TFindCont", 12, {S("CodigoSer", 50), S("NombreSer", 120)},
          {Col("NombreSer", "Nombre Serie", 360), Col("CodigoSer", "Serie", 60)}, "CodigoSer", 440),
        B("BuscarSubSerieDoc", "TFindCont", 13, {S("CodigoSub", 50), S("NombreSub", 120)},
          {Col("NombreSub", "Nombre SubSerie", 380), Col("CodigoSub", "SubSerie", 60)}, "CodigoSub", 460),
        B("BuscarPerfil", "TFindCont", 14, {S("CodigoPrf", 50), S("NombrePrf", 120)},
          {Col("NombrePrf", "Nombre", 280), Col("CodigoPrf", "Perfíl", 90)}, "CodigoPrf", 460),
        B("BuscarProducto", "TFindCont", 15, {S("CodigoProd", 50), S("NombreProd", 120)},
          {Col("NombreProd", "Nombre Producto / Servicio", 480), Col("CodigoProd", "Código", 120)}, "CodigoProd", 620),
        B("BuscarFondo", "TFindCont", 16, {S("CodigoFdo", 40), S("NombreFdo", 120)},
          {Col("NombreFdo", "Nombre Entidad", 480), Col("CodigoFdo", "Código", 100)}, "CodigoFdo", 600),
        B("BuscarOcupacion", "TFindCont", 17, {S("CodigoOcup", 30), S("NombreOcup", 120)},
          {Col("NombreOcup", "Descripción Ocupación", 480), Col("CodigoOcup", "Código", 120)}, "CodigoOcup", 620),
        B("BuscarEspecialidad", "TFindCont", 18, {S("CodigoEsp", 30), S("NombreEsp", 120)},
          {Col("NombreEsp", "Descripción Especialidad", 480), Col("CodigoEsp", "Código", 80)}, "CodigoEsp", 580),
        B("BuscarFamilia", "TFindCont2", 19, {S("CodigoFam", 50), S("NombreFam", 120)},
          {Col("NombreFam", "Nombre Familia", 380), Col("CodigoFam", "Familia", 80)}, "CodigoFam", 480),
        B("BuscarTipoTraslado", "TFindCont2", 20, {S("CodigoTra", 50), S("NombreTTra", 120)},
          {Col("NombreTTra", "Tipo de Traslado", 280), Col("CodigoTra", "Cód", 100)}, "CodigoTra", 400),
        B("BuscarLote", "TFindCont2", 21, {S("LoteNro", 25), Cur("Cantidad"), Dt("Vencimiento")},
          {Col("LoteNro", "Lote Número", 180), Col("Cantidad", "Cantidad", 110, Right), Col("Vencimiento", "Vence", 100, Center)},
          "LoteNro", 410, formatLoteList),
        B("BuscarTipoSolicitud", "TFindCont2", 22, {S("CodigoTSol", 50), S("NombreTSol", 120)},
          {Col("NombreTSol", "Tipo de Solicitud", 280), Col("CodigoTSol", "Cód", 100)}, "CodigoTSol", 400),
        B("BuscarSucursal", "TFindCont2", 23, {S("CodigoSuc", 50), S("NombreSuc", 120)},
          {Col("NombreSuc", "Nombre Sucursal", 300), Col("CodigoSuc", "Suc.", 80)}, "CodigoSuc", 400),
        B("BuscarConcepto", "TFindCont3", 24, {S("NombreConc", 120), S("CodigoConc", 50)},
          {Col("NombreConc", "Nombre Concepto", 360), Col("CodigoConc", "Id", 60)}, "CodigoConc", 440),
        B("BuscarEmpresa", "TFindCont3", 25, {S("NombreEmpr", 120), S("EmpresaId", 50)},
          {Col("NombreEmpr", "Nombre Empresa", 380), Col("EmpresaId", "Id", 40)}, "EmpresaId", 440),
        B("BuscarPais", "TFindCont3", 26, {S("NombrePais", 120), S("PaisId", 50)},
          {Col("NombrePais", "Nombre País", 380), Col("PaisId", "Id", 40)}, "PaisId", 440),
        B("BuscarCausaRet", "TFindCont3", 27, {S("NombreRet", 120), S("CodigoRet", 50)},
          {Col("NombreRet", "Causal de Retiro", 380), Col("CodigoRet", "Cod.", 40)}, "CodigoRet", 440),
        B("BuscarCodClasif", "TFindCont3", 28, {S("CodigoClas", 50), S("NombreClas", 120)},
          {Col("CodigoClas", "Codigo", 80), Col("NombreClas", "Descripción", 450)}, "CodigoClas", 550),
        B("BuscarGrupoProd", "TFindCont3", 29, {S("NombreGrp", 120), S("CodigoGrp", 50)},
          {Col("NombreGrp", "Nombre Grupo", 380), Col("CodigoGrp", "Código", 100)}, "CodigoGrp", 500),
        B("BuscarRegTabla", "TFindCont3", 30, {S("Codigo", 50), S("Nombre", 120)},
          {Col("Codigo", "Codigo", 80), Col("Nombre", "Descripción", 450)}, "Codigo", 550),
        B("BuscarTallaColor", "TFindCont3", 21, {S("LoteNro", 50), Cur("Cantidad"), Dt("Vencimiento"), S("Descripcion", 120)},
          {Col("LoteNro", "Talla - Color", 110), Col("Cantidad", "Cantidad", 100, Right), Col("Descripcion", "Descripción", 250)},
          "LoteNro", 480, formatLoteList),
        B("BuscarPlantillaCart", "TFindCont3", 31, {S("CodigoPlnt", 50), S("NombrePlnt", 120)},
          {Col("CodigoPlnt", "Concepto", 80), Col("NombrePlnt", "Descripción", 450)}, "CodigoPlnt", 550),
        B("BuscarConceptoTes", "TFindCont3", 32, {S("NombreConc", 120), S("CodigoConc", 50), S("TipoConc", 50)},
          {Col("NombreConc", "Concepto", 380), Col("CodigoConc", "Código", 80), Col("TipoConc", "Tipo", 80)}, "CodigoConc", 560),
        B("BuscarFormaPago", "TFindCont3", 33, {S("NombrePago", 120), S("CodigoPago", 50)},
          {Col("NombrePago", "Forma de Pago", 380), Col("CodigoPago", "Código", 80)}, "CodigoPago", 480),
        B("BuscarFormaPagoTDoc", "TFindCont3", 33, {S("NombrePago", 120), S("CodigoPago", 50)},
          {Col("NombrePago", "Forma de Pago", 380), Col("CodigoPago", "Código", 80)}, "CodigoPago", 480),
        B("BuscarTarifaImp", "TFindCont3", 34, {S("NombreTarf", 120), S("CodigoTar", 50), Cur("TasaImpto")},
          {Col("NombreTarf", "Nombre Tarifa", 300), Col("CodigoTar", "Tarifa", 60), Col("TasaImpto", "Tasa (%)", 70, Right)},
          "CodigoTar", 450, formatTarifaList),
        B("BuscarListaPrecio", "TFindCont4", 35, {S("NombreLst", 120), S("CodigoLst", 50)},
          {Col("NombreLst", "Lista de Precios", 400), Col("CodigoLst", "Lista", 60)}, "CodigoLst", 480),
        B("BuscarPlantillaFact", "TFindCont4", 36, {S("NombrePlan", 120), S("CodigoPlan", 50)},
          {Col("NombrePlan", "Planilla Facturación", 400), Col("CodigoPlan", "Cód.", 40)}, "CodigoPlan", 460),
        B("BuscarReps", "TFindCont4", 37, {S("NombreSvr", 250), S("CodigoSvr", 50)},
          {Col("NombreSvr", "REPS", 300), Col("CodigoSvr", "Cód.", 10)}, "CodigoSvr", 460),
        B("BuscarTipocmp", "TFindCont4", 38, {S("NombreCmp", 250), S("CodigoCmp", 50)},
          {Col("NombreCmp", "Tipo de Componente", 200), Col("CodigoCmp", "Cód.", 30)}, "CodigoCmp", 460),
        B("BuscarFlujo", "TFindCont4", 39, {S("NombreFlj", 250), S("CodigoFlj", 50)},
          {Col("NombreFlj", "Tipo de Componente", 200), Col("CodigoFlj", "Cód.", 30)}, "CodigoFlj", 460),
        B("BuscarNitTercero", "TFindCont4", 41, {S("NitFiscal", 50), S("NombreTerc", 120), S("NombreComr", 120)},
          {Col("NombreTerc", "Nombre", 280), Col("NombreComr", "Nombre Comercial", 280), Col("NitFiscal", "Identificación", 100)},
          "NitFiscal", 680),
        B("BuscarConcDIAN", "TFindCont4", 42, {S("NombreDIAN", 250), S("ConcDIANId", 60)},
          {Col("NombreDIAN", "Nombre del Concepto", 380), Col("ConcDIANId", "Conc", 50)}, "ConcDIANId", 460),
        B("BuscarGrupoNIF", "TFindCont4", 43, {S("NombreGrp", 250), S("CodigoGrp", 60)},
          {Col("NombreGrp", "Nombre del Concepto NIIF", 380), Col("CodigoGrp", "Concepto", 80)}, "CodigoGrp", 480),
        B("BuscarBodegaOt", "TFindCont4", 44, {S("CodigoBod", 50), S("NombreBod", 120)},
          {Col("NombreBod", "Nombre Bodega", 280), Col("CodigoBod", "Bodega", 100)}, "CodigoBod", 400),
        B("BuscarPrefijo", "TFindCont4", 45, {S("NombrePre", 250), S("CodigoPre", 60)},
          {Col("NombrePre", "Nombre del Prefijo", 380), Col("CodigoPre", "Prefijo", 60)}, "CodigoPre", 460),
        B("BuscarGrupoAct", "TFindCont5", 46, {S("CodigoGrp", 50), S("NombreGrp", 120)},
          {Col("NombreGrp", "Nombre del Grupo", 280), Col("CodigoGrp", "Grupo", 100)}, "CodigoGrp", 400),
        B("BuscarProductoKardex", "TFindCont5", 47, {S("CodigoProd", 100), S("NombreProd", 120)},
          {Col("NombreProd", "Nombre Producto / Servicio", 480), Col("CodigoProd", "Código", 120)}, "CodigoProd", 620),
        B("BuscarActivoFijo", "TFindCont5", 48, {S("CodigoAct", 100), S("NombreAct", 120)},
          {Col("NombreAct", "Nombre del Bien", 280), Col("CodigoAct", "Grupo", 100)}, "CodigoAct", 400),
        B("BuscarConceptoCst", "TFindCont5", 49, {S("NombreConc", 120), S("CodigoConc", 100)},
          {Col("NombreConc", "Nombre Concepto", 360), Col("CodigoConc", "Id", 60)}, "CodigoConc", 440),
        B("BuscarTipoEmpleo", "TFindCont5", 50, {S("CodigoEmp", 50), S("NombreEmp", 120)},
          {Col("NombreEmp", "Nombre del Empleo", 280), Col("CodigoEmp", "Código", 100)}, "CodigoEmp", 400),
        B("BuscarCiuu", "TFindCont5", 51, {S("CiuuId", 50), S("NombreAct", 120)},
          {Col("NombreAct", "Nombre de la Actividad", 280), Col("CiuuId", "Código", 100)}, "CiuuId", 400),
        B("BuscarProductoCant", "TFindCont5", 52, {S("CodigoProd", 100), S("NombreProd", 120), Cur("Cantidad")},
          {Col("NombreProd", "Nombre Producto / Servicio", 400), Col("CodigoProd", "Código", 100), Col("Cantidad", "Cantidad", 70, Right)},
          "CodigoProd", 590, formatCantidadList),
        B("BuscarCentroTra", "TFindCont5", 53, {S("CodigoCen", 20), S("NombreCen", 120)},
          {Col("NombreCen", "Nombre del Centro", 280), Col("CodigoCen", "Código", 100)}, "CodigoCen", 400),
        B("BuscarCiuuRl", "TFindCont5", 54, {S("CiuuRlId", 20), S("NombreAct", 120)},
          {Col("NombreAct", "Nombre de la Actividad Riesgos", 280), Col("CiuuRlId", "Código", 100)}, "CiuuRlId", 400),
    };
    return table;
}

const QList<QuerySpec>& healthQueries()
{
    // Find type 5 is chosen by programme (see FindHospUnt); the table holds both calls.
    static const QList<QuerySpec> table = {
        Q(1, "THospital", "getBenefiFind", {Search("NumeroNit")}, 3),
        Q(2, "THospital", "getEntidadFind", {Search("CodigoFdo")}),
        Q(3, "THospital", "getPersonalFind", {Search("CodigoUsr")}),
        Q(4, "THospital", "getUbicacionFind", {Search("CodigoUbc"), LineIntOrTag("SedeId", "SedeId")}),
        Q(5, "THospital", "getArticuloFind", {Search("CodigoProd")}, 3),
        Q(6, "THospital", "getDiagnosticoFind", {Search("Diagnostico")}),
        Q(7, "THospital", "getContratoFind", {Search("ContratoNro"), TagOf("EntidadId", "EntidadId")}),
        Q(8, "THospital", "getSedeFind", {Search("CodigoSede")}),
        Q(9, "THospital", "getProgramapyPFind", {Search("CodigoPyP")}),
        Q(10, "THospital", "getTipoGlosaFind", {Search("CodigoGls")}),
        Q(12, "THospital", "getContratoRIPSFind", {Search("ContratoNro"), DateOf("FechaIni", "FechaIni"), DateOf("FechaFin", "FechaFin")}),
    };
    return table;
}

const QList<BindingSpec>& healthBindings()
{
    const ListLayout ubicacion{{S("CodigoUbc", 50), S("NombreUbc", 120)},
                               {Col("NombreUbc", "Descripción Area", 280), Col("CodigoUbc", "Ubic", 60)},
                               QStringLiteral("CodigoUbc"), 360, {}};
    const ListLayout contrato{{S("ContratoNro", 30), S("NombreFdo", 120)},
                              {Col("NombreFdo", "Entidad", 320), Col("ContratoNro", "Contrato", 120)},
                              QStringLiteral("ContratoNro"), 460, {}};
    static const QList<BindingSpec> table = {
        // The second column carries the identification type, which the callers read.
        B("BuscarBeneficiario", "TFindHosp", 1, {S("NumeroNit", 20), S("TipoDoc", 5), S("NombreBen", 120)},
          {Col("NumeroNit", "Identificación", 110), Col("TipoDoc", "Tipo", 50), Col("NombreBen", "Nombre del Usuario", 320)},
          "NumeroNit", 480),
        B("BuscarEntidad", "TFindHosp", 2, {S("CodigoFdo", 40), S("NombreFdo", 120)},
          {Col("NombreFdo", "Nombre Entidad", 380), Col("CodigoFdo", "Código", 100)}, "CodigoFdo", 500),
        B("BuscarPersonal", "TFindHosp", 3, {S("CodigoUsr", 60), S("NombreUsr", 120)},
          {Col("NombreUsr", "Nombre", 300), Col("CodigoUsr", "Código", 120)}, "CodigoUsr", 440),
        BindingSpec{QStringLiteral("BuscarUbicacion"), QStringLiteral("TFindHosp"), 4, ubicacion},
        B("BuscarProcedimiento", "TFindHosp", 5, {S("CodigoProd", 50), S("NombreProd", 120), Int("RegistroId")},
          {Col("NombreProd", "Nombre Producto / Servicio", 480), Col("CodigoProd", "Código", 120)}, "CodigoProd", 620),
        B("BuscarDiagnostico", "TFindHosp", 6, {S("Diagnostico", 10), S("NombreDiag", 250)},
          {Col("NombreDiag", "Nombre del Diagnóstico", 420), Col("Diagnostico", "Código", 80)}, "Diagnostico", 520),
        BindingSpec{QStringLiteral("BuscarContrato"), QStringLiteral("TFindHosp"), 7, contrato},
        BindingSpec{QStringLiteral("BuscarContratoEnt"), QStringLiteral("TFindHosp"), 7, contrato},
        B("BuscarSede", "TFindHosp", 8, {Int("SedeId"), S("CodigoSede", 50), S("NombreSede", 300)},
          {Col("NombreSede", "Nombre Sede", 350), Col("CodigoSede", "Sede", 90)}, "CodigoSede", 460),
        B("BuscarProgramaPyP", "TFindHosp", 9, {S("CodigoPyP", 20), S("NombrePyP", 120)},
          {Col("NombrePyP", "Nombre del Programa", 380), Col("CodigoPyP", "Código", 80)}, "CodigoPyP", 480),
        B("BuscarTipoGlosa", "TFindHosp2", 10, {S("CodigoGls", 20), S("NombreGls", 250)},
          {Col("NombreGls", "Nombre de la Glosa", 420), Col("CodigoGls", "Código", 80)}, "CodigoGls", 520),
        BindingSpec{QStringLiteral("BuscarContratoRIPS"), QStringLiteral("TFindHosp2"), 12, contrato},
    };
    return table;
}

QStringList bindingNames(const QList<BindingSpec>& table)
{
    QStringList names;
    for (const BindingSpec& b : table)
        names << b.name;
    return names;
}

const BindingSpec& bindingNamed(const QList<BindingSpec>& table, const QString& name)
{
    for (const auto& b : table)
        if (b.name == name)
            return b;
    throw AppError(QStringLiteral("Búsqueda no definida: %1").arg(name));
}

const QuerySpec* queryOf(const QList<QuerySpec>& table, int findType)
{
    for (const auto& q : table)
        if (q.findType == findType)
            return &q;
    return nullptr;
}

} // namespace lookup
