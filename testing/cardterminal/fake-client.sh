#!/bin/sh
# A stand-in of the card network's client program, for tests and demonstrations: it takes
# the request as its one argument, prints what a terminal session would, and answers
# with the lines of "respuesta.txt" in its folder (each printed as it stands; a line
# "ESPERAR n" waits n seconds first), or, without that file, approves the charge.
echo "Solicitud: $1"
if [ -f respuesta.txt ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
      "ESPERAR "*) sleep "${line#ESPERAR }" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done < respuesta.txt
else
  echo "Conectando con el datafono..."
  echo "Transaccion aprobada"
  echo "Response:00,123456,85001,13571,1530,000321,112233445566,TERM01,20240301,VISA,CREDITO,VISA CREDITO,4111111111114242"
fi
