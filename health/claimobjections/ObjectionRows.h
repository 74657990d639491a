#pragma once
// The texts the client adds to the module's rows as they are posted (each row of a
// reply too). A field the dataset lacks is left alone, and so is a text whose number is 0.
class TClientDataSet;

namespace ObjectionRows {

// A list row: NroAnexos 1 when AnexosId > 0; NroDocControl = TipoDocGls-DocumentoGls and
// NroDocCierre = TipoDocGlsC-DocumentoGlsC.
void listRow(TClientDataSet& ARow);
// A novelty: NotaCredito = TipoDocId-Documento, NroDocControl = TipoDocGls-DocumentoGls.
void noveltyRow(TClientDataSet& ARow);
// The objection: NroFactura = TipoDocId-Documento.
void objectionRow(TClientDataSet& ARow);

} // namespace ObjectionRows
