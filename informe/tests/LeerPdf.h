#pragma once
// Reads a PDF back as text, one string per page, with poppler's pdftotext.

#include <QProcess>
#include <QStringList>

// The pages of the PDF at ruta as laid-out text; empty when it cannot be read.
inline QStringList PaginasPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed as well.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}
