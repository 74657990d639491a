#pragma once
// The prints of an admission's care: its evolutions, its material orders and its medical
// orders, each read from the server (THospitalInf, by "IngresoId") with the company row
// and printed on the module's own design with the admission, the company and the lines
// under the name the design reads. The admission record's print bar and the encounter
// view print them alike.
#include "framework/reportprinting/PrintBinding.h"

#include <QString>

class TClientDataSet;
class TTCPClient;

namespace admissioncare {

enum class Print { Evoluciones, Materiales, Ordenes };

// The server's method of the print ("getEvolucionesIngrImpr", ...).
const char* method(Print APrint);
// The design and its datasets: "Ingreso" (tbIngreso), "Empresa" (tbEmpresa) and the
// lines ("Evolucion" or "Detalle") from ALines.
PrintBinding binding(Print APrint, const QString& ALines);
// Reads the print's lines into ALines and the company into AEmpresa (both rebuilt).
void loadLines(TTCPClient& AConn, Print APrint, qint64 AIngresoId, TClientDataSet& ALines, TClientDataSet& AEmpresa);

} // namespace admissioncare
