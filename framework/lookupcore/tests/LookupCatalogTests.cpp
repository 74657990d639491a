// Walks every binding against the stand-in: the call each one makes, the parameters
// in order, and the list it builds.
#include "LookupTestFixture.h"

#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/lookupcore/LookupTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

using namespace lookup;
namespace fd = formdriver;

namespace {

struct Parents {
    LookupComboBox* combo = nullptr; // any parent combo (Tag 7, text "PADRE")
    DateEdit* date1 = nullptr;
    DateEdit* date2 = nullptr;
};

struct Case {
    const char* binding;
    std::function<void(TFindCont5&, TFindHosp2&, LookupComboBox*, const Parents&)> bind;
    const char* call;        // "Class.method"
    QStringList params;      // names in order
    QStringList values;      // expected values in order (typed text "AB")
    const char* firstColumnCaption;
};

#define G(expr) [](TFindCont5& g, TFindHosp2&, LookupComboBox* c, const Parents& p) { (void)p; g.expr; }
#define H(expr) [](TFindCont5&, TFindHosp2& h, LookupComboBox* c, const Parents& p) { (void)p; h.expr; }

const QList<Case>& cases()
{
    static const QList<Case> table = {
        {"BuscarCuenta", G(BuscarCuenta(c)), "TContable.getCuentaFind", {"CuentaId"}, {"AB"}, "Nombre de la Cuenta"},
        {"BuscarCiudad", G(BuscarCiudad(c)), "TContable.getCiudadFind", {"CiudadId"}, {"AB"}, "Nombre de la Ciudad"},
        {"BuscarBodega", G(BuscarBodega(c)), "TInventar.getBodegaFind", {"CodigoBod"}, {"AB"}, "Nombre Bodega"},
        {"BuscarTercero", G(BuscarTercero(c, "C")), "TContable.getTerceroFind", {"NumeroNit", "TipoTerc"}, {"AB", "C"}, "Nombre"},
        {"BuscarMotivoMov", G(BuscarMotivoMov(c)), "TInventar.getMotivoFind", {"CodigoMot"}, {"AB"}, "Descripción Motivo"},
        {"BuscarUsuario", G(BuscarUsuario(c)), "TConsole.getUsuarioFind", {"CodigoUsr"}, {"AB"}, "Nombre"},
        {"BuscarCarpeta", G(BuscarCarpeta(c, 3, p.combo)), "TConsole.getCarpetaFind", {"NombreCar", "ArbolId", "PadreId"}, {"AB", "3", "7"}, "Nombre"},
        {"BuscarCarpetaFull", G(BuscarCarpetaFull(c, 3)), "TConsole.getCarpetaFullFind", {"NombreCar", "ArbolId"}, {"AB", "3"}, "Nombre Sección"},
        {"BuscarCargo", G(BuscarCargo(c)), "TConsole.getCargoFind", {"CodigoCar"}, {"AB"}, "Nombre"},
        {"BuscarTipoDoc", G(BuscarTipoDoc(c, "FV")), "TContable.getTipoDocFind", {"TipoDocId", "Alcance"}, {"AB", "FV"}, "Tipo Documento"},
        {"BuscarProyecto", G(BuscarProyecto(c)), "TContable.getProyectoFind", {"CodigoProy"}, {"AB"}, "Nombre del Proyecto"},
        {"BuscarSerieDoc", G(BuscarSerieDoc(c)), "TDocumental.getSerieDocFind", {"CodigoSer"}, {"AB"}, "Nombre Serie"},
        {"BuscarSubSerieDoc", G(BuscarSubSerieDoc(c, p.combo)), "TDocumental.getSubSerieDocFind", {"SerieId", "CodigoSub"}, {"7", "AB"}, "Nombre SubSerie"},
        {"BuscarPerfil", G(BuscarPerfil(c)), "TConsole.getPerfilFind", {"CodigoPrf"}, {"AB"}, "Nombre"},
        {"BuscarProducto", G(BuscarProducto(c)), "TInventar.getArticuloFind", {"CodigoProd"}, {"AB"}, "Nombre Producto / Servicio"},
        {"BuscarFondo", G(BuscarFondo(c, "EPS")), "TNomina.getFondoFind", {"CodigoFdo", "TipoFondo"}, {"AB", "EPS"}, "Nombre Entidad"},
        {"BuscarOcupacion", G(BuscarOcupacion(c)), "TConsole.getOcupacionFind", {"CodigoOcup"}, {"AB"}, "Descripción Ocupación"},
        {"BuscarEspecialidad", G(BuscarEspecialidad(c)), "TConsole.getEspecialidadFind", {"CodigoEsp"}, {"AB"}, "Descripción Especialidad"},
        {"BuscarFamilia", G(BuscarFamilia(c)), "TInventar.getFamiliaFind", {"CodigoFam"}, {"AB"}, "Nombre Familia"},
        {"BuscarTipoTraslado", G(BuscarTipoTraslado(c)), "TInventar.getTipoTrasladoFind", {"CodigoTra"}, {"AB"}, "Tipo de Traslado"},
        {"BuscarLote", G(BuscarLote(c, p.combo, 2)), "TInventar.getLoteInvFind", {"LoteNro", "ProductoId", "BodegaId"}, {"AB", "7", "2"}, "Lote Número"},
        {"BuscarTipoSolicitud", G(BuscarTipoSolicitud(c)), "TInventar.getTipoSolicitudFind", {"CodigoTSol"}, {"AB"}, "Tipo de Solicitud"},
        {"BuscarSucursal", G(BuscarSucursal(c)), "TContable.getSucursalFind", {"CodigoSuc"}, {"AB"}, "Nombre Sucursal"},
        {"BuscarConcepto", G(BuscarConcepto(c)), "TNomina.getConceptoFind", {"NombreConc"}, {"AB"}, "Nombre Concepto"},
        {"BuscarEmpresa", G(BuscarEmpresa(c)), "TConsole.getEmpresaFind", {"NombreEmpr"}, {"AB"}, "Nombre Empresa"},
        {"BuscarPais", G(BuscarPais(c)), "TConsole.getPaisFind", {"NombrePais"}, {"AB"}, "Nombre País"},
        {"BuscarCausaRet", G(BuscarCausaRet(c)), "TNomina.getCausalRetFind", {"NombreRet"}, {"AB"}, "Causal de Retiro"},
        {"BuscarCodClasif", G(BuscarCodClasif(c, 4)), "TInventar.getCodClasifProdFind", {"CodigoClas", "CodClasif"}, {"AB", "4"}, "Codigo"},
        {"BuscarGrupoProd", G(BuscarGrupoProd(c)), "TInventar.getGruposProdFind", {"CodigoGrp"}, {"AB"}, "Nombre Grupo"},
        {"BuscarRegTabla", G(BuscarRegTabla(c, "TIPOS")), "TConsole.getRegistroTablaFind", {"Codigo", "Tabla"}, {"AB", "TIPOS"}, "Codigo"},
        {"BuscarTallaColor", G(BuscarTallaColor(c, p.combo, 2)), "TInventar.getLoteInvFind", {"LoteNro", "ProductoId", "BodegaId"}, {"AB", "7", "2"}, "Talla - Color"},
        {"BuscarPlantillaCart", G(BuscarPlantillaCart(c, "CC")), "TContable.getPlantillaCartFind", {"Codigo", "Alcance"}, {"AB", "CC"}, "Concepto"},
        {"BuscarConceptoTes", G(BuscarConceptoTes(c, "CE")), "TContable.getConceptosTesFind", {"ConceptoId", "Alcance"}, {"AB", "CE"}, "Concepto"},
        {"BuscarFormaPago", G(BuscarFormaPago(c, "VT")), "TContable.getFormaPagoFind", {"CodigoPago", "Alcance", "TipoDocId"}, {"AB", "VT", ""}, "Forma de Pago"},
        {"BuscarFormaPagoTDoc", G(BuscarFormaPagoTDoc(c, "VT", p.combo)), "TContable.getFormaPagoFind", {"CodigoPago", "Alcance", "TipoDocId"}, {"AB", "VT", "PADRE"}, "Forma de Pago"},
        {"BuscarTarifaImp", G(BuscarTarifaImp(c, 0)), "TInventar.getTarifaImptoFind", {"CodigoTar", "TipoImpto"}, {"AB", "0"}, "Nombre Tarifa"},
        {"BuscarListaPrecio", G(BuscarListaPrecio(c)), "TInventar.getListaPrecioFind", {"CodigoLst"}, {"AB"}, "Lista de Precios"},
        {"BuscarPlantillaFact", G(BuscarPlantillaFact(c)), "TInventar.getPlantillaFactFind", {"CodigoPlan"}, {"AB"}, "Planilla Facturación"},
        {"BuscarReps", G(BuscarReps(c)), "TNomina.getRepsFind", {"NombreReps"}, {"AB"}, "REPS"},
        {"BuscarTipocmp", G(BuscarTipocmp(c)), "TInventar.getTipocmpFind", {"NombreCmp"}, {"AB"}, "Tipo de Componente"},
        {"BuscarFlujo", G(BuscarFlujo(c)), "TInventar.getFlujoFind", {"NombreFlj"}, {"AB"}, "Tipo de Componente"},
        {"BuscarNitTercero", G(BuscarNitTercero(c)), "TContable.getTercerosNitFind", {"NitFiscal"}, {"AB"}, "Nombre"},
        {"BuscarConcDIAN", G(BuscarConcDIAN(c)), "TContable.getConcepDIANFind", {"ConcDIANId"}, {"AB"}, "Nombre del Concepto"},
        {"BuscarGrupoNIF", G(BuscarGrupoNIF(c)), "TContable.getGrupoNIFFind", {"CodigoGrp"}, {"AB"}, "Nombre del Concepto NIIF"},
        {"BuscarBodegaOt", G(BuscarBodegaOt(c)), "TInventar.getBodegaFindOt", {"CodigoBod"}, {"AB"}, "Nombre Bodega"},
        {"BuscarPrefijo", G(BuscarPrefijo(c)), "TContable.getPrefijoFind", {"CodigoPre"}, {"AB"}, "Nombre del Prefijo"},
        {"BuscarGrupoAct", G(BuscarGrupoAct(c)), "TActivoFijo.getGrupoActFind", {"CodigoGrp"}, {"AB"}, "Nombre del Grupo"},
        {"BuscarProductoKardex", G(BuscarProductoKardex(c)), "TInventar.getArticuloKardexFind", {"CodigoProd"}, {"AB"}, "Nombre Producto / Servicio"},
        {"BuscarActivoFijo", G(BuscarActivoFijo(c)), "TActivoFijo.getActivoFijoFind", {"CodigoAct"}, {"AB"}, "Nombre del Bien"},
        {"BuscarConceptoCst", G(BuscarConceptoCst(c)), "TCostos.getConceptoFind", {"CodigoConc"}, {"AB"}, "Nombre Concepto"},
        {"BuscarTipoEmpleo", G(BuscarTipoEmpleo(c)), "TNomina.getTipoEmpleoFind", {"CodigoEmp"}, {"AB"}, "Nombre del Empleo"},
        {"BuscarCiuu", G(BuscarCiuu(c)), "TContable.getCiuuFind", {"CiuuId"}, {"AB"}, "Nombre de la Actividad"},
        {"BuscarProductoCant", G(BuscarProductoCant(c, 5)), "TInventar.getArticuloCantidadFind", {"CodigoProd", "BodegaId"}, {"AB", "5"}, "Nombre Producto / Servicio"},
        {"BuscarCentroTra", G(BuscarCentroTra(c)), "TNomina.getCentroTrabFind", {"CodigoCen"}, {"AB"}, "Nombre del Centro"},
        {"BuscarCiuuRl", G(BuscarCiuuRl(c)), "TNomina.getCiuuRlFind", {"CiuuRlId"}, {"AB"}, "Nombre de la Actividad Riesgos"},
        // Health lookups: the text goes as typed; beneficiaries and procedures need 3 characters.
        {"BuscarBeneficiario", H(BuscarBeneficiario(c)), "THospital.getBenefiFind", {"NumeroNit"}, {"AB "}, "Identificación"},
        {"BuscarEntidad", H(BuscarEntidad(c)), "THospital.getEntidadFind", {"CodigoFdo"}, {"AB "}, "Nombre Entidad"},
        {"BuscarPersonal", H(BuscarPersonal(c)), "THospital.getPersonalFind", {"CodigoUsr"}, {"AB "}, "Nombre"},
        {"BuscarUbicacion", H(BuscarUbicacion(c, p.combo)), "THospital.getUbicacionFind", {"CodigoUbc", "SedeId"}, {"AB ", "7"}, "Descripción Area"},
        {"BuscarUbicacion", H(BuscarUbicacion(c, 12)), "THospital.getUbicacionFind", {"CodigoUbc", "SedeId"}, {"AB ", "12"}, "Descripción Area"},
        {"BuscarProcedimiento", H(BuscarProcedimiento(c, 0)), "THospital.getArticuloFind", {"CodigoProd"}, {"AB "}, "Nombre Producto / Servicio"},
        {"BuscarDiagnostico", H(BuscarDiagnostico(c)), "THospital.getDiagnosticoFind", {"Diagnostico"}, {"AB "}, "Nombre del Diagnóstico"},
        {"BuscarContrato", H(BuscarContrato(c)), "THospital.getContratoFind", {"ContratoNro", "EntidadId"}, {"AB ", "0"}, "Entidad"},
        {"BuscarContratoEnt", H(BuscarContratoEnt(c, p.combo)), "THospital.getContratoFind", {"ContratoNro", "EntidadId"}, {"AB ", "7"}, "Entidad"},
        {"BuscarSede", H(BuscarSede(c)), "THospital.getSedeFind", {"CodigoSede"}, {"AB "}, "Nombre Sede"},
        {"BuscarProgramaPyP", H(BuscarProgramaPyP(c)), "THospital.getProgramapyPFind", {"CodigoPyP"}, {"AB "}, "Nombre del Programa"},
        {"BuscarTipoGlosa", H(BuscarTipoGlosa(c)), "THospital.getTipoGlosaFind", {"CodigoGls"}, {"AB "}, "Nombre de la Glosa"},
        {"BuscarContratoRIPS", H(BuscarContratoRIPS(c, p.date1, p.date2)), "THospital.getContratoRIPSFind", {"ContratoNro", "FechaIni", "FechaFin"}, {"AB ", "-2209161600", "-2209161600"}, "Entidad"},
    };
    return table;
}

#undef G
#undef H

} // namespace

TEST_F(LookupFixture, EveryBindingMakesItsCallWithItsParametersAndBuildsItsList)
{
    Parents parents;
    parents.combo = addCombo(QStringLiteral("dbPadre"));
    parents.combo->setText(QStringLiteral("PADRE"));
    parents.combo->setTag(7);
    parents.date1 = new DateEdit(window.get(), QStringLiteral("edFecha1"));
    parents.date2 = new DateEdit(window.get(), QStringLiteral("edFecha2"));
    TFindCont5 general(window.get(), cn.get());
    TFindHosp2 health(window.get(), cn.get());
    general.setActive(true);
    health.setActive(true);
    fd::show(window.get());

    for (const Case& c : cases()) {
        SCOPED_TRACE(c.binding);
        const QString call = QString::fromUtf8(c.call);
        server.on(call, table({"X"}, {}));
        auto* combo = addCombo(QStringLiteral("db") + QString::fromUtf8(c.binding));
        c.bind(general, health, combo, parents);
        fd::show(window.get());
        fd::focus(combo);
        const int before = server.requestCount();
        // Health lookups send the text as typed: the trailing blank makes it 3 characters.
        const bool healthCase = c.values.first().endsWith(QLatin1Char(' '));
        // One change of the text: one search.
        combo->setText(healthCase ? QStringLiteral("AB ") : QStringLiteral(" AB"));
        ASSERT_TRUE(general.waitIdle());
        ASSERT_TRUE(health.waitIdle());
        ASSERT_EQ(server.requestCount(), before + 1);
        const StandInRequest r = server.lastRequest();
        EXPECT_EQ(r.classMethod(), call);
        EXPECT_EQ(r.paramNames(), c.params);
        for (int i = 0; i < c.params.size() && i < c.values.size(); ++i)
            EXPECT_EQ(r.param(c.params[i]), c.values[i]) << c.params[i].toStdString();

        const auto& p = combo->Properties();
        ASSERT_FALSE(p.ListColumns.isEmpty());
        EXPECT_EQ(p.ListColumns.first().Caption, QString::fromUtf8(c.firstColumnCaption));
        EXPECT_EQ(p.DropDownRows, 12);
        EXPECT_EQ(p.DropDownHeight, 200);
        EXPECT_EQ(p.DropDownListStyle, lsEditList);
        // The edit box shows the key column.
        EXPECT_EQ(p.ListColumns.value(p.ListFieldIndex).FieldName, p.KeyFieldNames);
        combo->setDroppedDown(false);
    }
}

TEST(LookupTables, ListFormatsOfNonTextFields)
{
    struct FormatCase { const char* binding; const char* field; const char* format; };
    const FormatCase formats[] = {
        {"BuscarLote", "Cantidad", "#,##0.00;(-#,##0.00)"},
        {"BuscarLote", "Vencimiento", "dd/mm/yyyy"},
        {"BuscarTallaColor", "Cantidad", "#,##0.00;(-#,##0.00)"},
        {"BuscarTarifaImp", "TasaImpto", "#,##0.00%;(-#,##0.00%)"},
        {"BuscarProductoCant", "Cantidad", "#,##0.00;(-#,##0.00)"},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.binding);
        const BindingSpec& spec = bindingNamed(generalBindings(), QString::fromUtf8(f.binding));
        TClientDataSet ds;
        for (const auto& lf : spec.layout.fields)
            ds.FieldDefs().Add(lf.name, lf.type, lf.size);
        ds.AfterOpen = [&](TClientDataSet& d) { spec.layout.afterOpen(d); };
        ds.CreateDataSet();
        EXPECT_EQ(ds.FieldByName(QString::fromUtf8(f.field))->DisplayFormat(), QString::fromUtf8(f.format));
    }
}

TEST(LookupTables, FindTypeFortyDoesNothing)
{
    Request r;
    r.findType = 40;
    EXPECT_EQ(queryOf(generalQueries(), 40), nullptr);
}

TEST(LookupTables, HealthIntegerLineThatIsNotANumberFailsTheQuery)
{
    Request r;
    r.findType = 4;
    r.text = QStringLiteral("01");
    CapturedLine line;
    line.hasValue = true;
    line.value = QStringLiteral("x");
    r.lines.insert(QStringLiteral("sedeid"), line);
    EXPECT_THROW(buildQuery(*queryOf(healthQueries(), 4), r, BadInteger::Fail), ConversionError);
    // The general lookups fall back on their default instead (1 for the tax type).
    Request t;
    t.findType = 34;
    t.lines.insert(QStringLiteral("tipoimpto"), line);
    const Query q = buildQuery(*queryOf(generalQueries(), 34), t, BadInteger::UseFallback);
    EXPECT_EQ(q.params.value(1).second.toLongLong(), 1);
}
