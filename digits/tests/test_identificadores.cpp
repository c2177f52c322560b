// The identifier groups of the "Varios" page typed as a clerk types them:
// control characters, the fields' own rewriting, focus moves, the "*" key,
// the copy buttons' texts and the two error messages.

#include "Pagina.h"

class TestIdentificadores : public QObject {
    Q_OBJECT
private slots:
    void grupos_data();
    void grupos();
    void estadoInicial();
    void provinciasEnLaConfiguracion();
};

void TestIdentificadores::grupos_data()
{
    QTest::addColumn<QString>("provincia2");
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<Esperado>("esperado");
    const QString ok = QStringLiteral("07");

    // NIF/NIE
    QTest::newRow("DNI de ocho cifras, letra sin salir del campo")
        << ok << QStringList{"@EditNIFNumero", "12345678"}
        << Esperado{{"CodNIF", "Z"}, {"CodDNI", "03"}, {"foco", "EditNIFNumero"}};
    QTest::newRow("NIE en minúscula")
        << ok << QStringList{"@EditNIFNumero", "x1234567"}
        << Esperado{{"EditNIFNumero", "X1234567"}, {"CodNIF", "L"}, {"CodDNI", ""}};
    QTest::newRow("NIE con Y e Intro") << ok << QStringList{"@EditNIFNumero", "Y1234567\r"} << Esperado{{"CodNIF", "X"}};
    QTest::newRow("cero e Intro") << ok << QStringList{"@EditNIFNumero", "0\r"}
                                   << Esperado{{"CodNIF", " "}, {"CodDNI", "00"}};
    QTest::newRow("teclas fuera del NIF") << ok << QStringList{"@EditNIFNumero", "1a-2.b 3"}
                                          << Esperado{{"EditNIFNumero", "123"}};
    QTest::newRow("menos de dos caracteres vacía la letra")
        << ok << QStringList{"@EditNIFNumero", "12345678", "\b\b\b\b\b\b\b\b1"}
        << Esperado{{"EditNIFNumero", "1"}, {"CodNIF", ""}, {"CodDNI", ""}};
    QTest::newRow("asterisco vacía el grupo") << ok << QStringList{"@EditNIFNumero", "12345678*"}
                                              << Esperado{{"EditNIFNumero", ""}, {"CodNIF", ""}, {"CodDNI", ""}};
    QTest::newRow("copia con la letra") << ok << QStringList{"@EditNIFNumero", "12345678", "!BotCopPPPNIF"}
                                        << Esperado{{"portapapeles", "12345678-Z\n"}};
    QTest::newRow("copia con los dígitos si tienen el foco")
        << ok << QStringList{"@EditNIFNumero", "12345678", "@CodDNI", "!BotCopPPPNIF"}
        << Esperado{{"portapapeles", "12345678-03\n"}, {"foco", "CodDNI"}};
    QTest::newRow("copia desde el grupo CIF") << ok << QStringList{"@EditNIFNumero", "x1234567", "!SpeedButton4"}
                                              << Esperado{{"portapapeles", "X1234567-L\n"}};

    // CIF
    QTest::newRow("CIF válido al noveno carácter") << ok << QStringList{"@EditCIF", "a58818501"}
                                                   << Esperado{{"EditCIF", "A58818501"}, {"?Imagen_bien", "1"}, {"?Imagen_mal", "0"}};
    QTest::newRow("CIF con letra de control") << ok << QStringList{"@EditCIF", "Q2826000H"}
                                              << Esperado{{"?Imagen_bien", "1"}, {"?Imagen_mal", "0"}};
    QTest::newRow("CIF erróneo") << ok << QStringList{"@EditCIF", "B12345678"}
                                 << Esperado{{"?Imagen_bien", "0"}, {"?Imagen_mal", "1"}};
    QTest::newRow("borrar uno oculta ambas") << ok << QStringList{"@EditCIF", "A58818501\b"}
                                             << Esperado{{"?Imagen_bien", "0"}, {"?Imagen_mal", "0"}};
    QTest::newRow("letras fuera del CIF") << ok << QStringList{"@EditCIF", "ijkz*"} << Esperado{{"EditCIF", ""}};
    QTest::newRow("letras admitidas") << ok << QStringList{"@EditCIF", "abhnpqsr"} << Esperado{{"EditCIF", "ABHNPQS"}};
    QTest::newRow("asterisco oculta la imagen") << ok << QStringList{"@EditCIF", "B12345678*"}
                                                << Esperado{{"EditCIF", ""}, {"?Imagen_mal", "0"}};

    // NAF
    QTest::newRow("NAF al salir") << ok << QStringList{"@EditNAFProvincia", "7\t1234567\t"}
                                  << Esperado{{"EditNAFProvincia", "07"}, {"EditNAFNumero", "01234567"}, {"CodNAF", "95"}};
    QTest::newRow("NAF: dos cifras pasan al número")
        << ok << QStringList{"@EditNAFProvincia", "28", "1234567\r"}
        << Esperado{{"EditNAFNumero", "01234567"}, {"CodNAF", "42"}, {"foco", "EditNAFNumero"}};
    QTest::newRow("NAF: copia") << ok << QStringList{"@EditNAFProvincia", "7\t1234567\t", "!BotCopPPPNAF"}
                                << Esperado{{"portapapeles", "07/01234567/95\n"}};
    QTest::newRow("NAF: asterisco vuelve a la provincia")
        << ok << QStringList{"@EditNAFProvincia", "28", "123*"}
        << Esperado{{"EditNAFProvincia", ""}, {"EditNAFNumero", ""}, {"foco", "EditNAFProvincia"}};

    // bank account and IBAN
    const QStringList cuenta{"@EditCCCBanco", "2100", "418\t", "200051332\r"};
    QTest::newRow("CCC e IBAN")
        << ok << cuenta
        << Esperado{{"EditCCCBanco", "2100"}, {"EditCCCSucursal", "0418"}, {"EditCCCNumero", "0200051332"},
                    {"CodCCC", "45"}, {"CodIBAN", "91"}, {"foco", "EditCCCNumero"}};
    QTest::newRow("copia IBAN") << ok << cuenta + QStringList{"!SpeedButton3"}
                                << Esperado{{"portapapeles", "ES91 2100 0418 4502 0005 1332 \n"}};
    QTest::newRow("copia CCC") << ok << cuenta + QStringList{"!BotCopCCCaPPP"}
                               << Esperado{{"portapapeles", "2100-0418-45-0200051332\n"}};
    QTest::newRow("un carácter en el banco vacía el resto")
        << ok << cuenta + QStringList{"^EditCCCBanco", "1"}
        << Esperado{{"EditCCCBanco", "1"}, {"EditCCCSucursal", ""}, {"CodCCC", ""}, {"EditCCCNumero", ""}};
    QTest::newRow("cambiar el número vacía los dígitos")
        << ok << cuenta + QStringList{"\b"} << Esperado{{"CodCCC", ""}, {"CodIBAN", ""}};
    QTest::newRow("asterisco vacía la cuenta")
        << ok << cuenta + QStringList{"*"}
        << Esperado{{"EditCCCBanco", ""}, {"EditCCCSucursal", ""}, {"EditCCCNumero", ""}, {"CodIBAN", ""}, {"foco", "EditCCCBanco"}};
    QTest::newRow("IBAN dos veces vuelve a España")
        << ok << cuenta + QStringList{"!Label28", "!Label28"}
        << Esperado{{"PaisIBAN", "ES"}, {"EditCCCBanco", ""}, {"EditCCCSucursal", ""}, {"CodCCC", ""}, {"EditCCCNumero", ""},
                    {"?ECuentaIBAN", "0"}, {"?EditCCCBanco", "1"}, {"foco", "EditCCCBanco"},
                    {"pista:Label28", "Click aqui para calcular Iban otros paises"}};
    const QStringList extranjera{"!Label28", "gb*1", "@ECuentaIBAN", "nwbk60161331926819\r"};
    QTest::newRow("IBAN de otro país")
        << ok << extranjera
        << Esperado{{"PaisIBAN", "GB"}, {"ECuentaIBAN", "NWBK60161331926819"}, {"CodIBAN", "29"}, {"?EditCCCBanco", "0"},
                    {"pista:Label28", "Click aqui para calcular Iban de cuentas españolas"}};
    QTest::newRow("copia IBAN de otro país") << ok << extranjera + QStringList{"!SpeedButton3"}
                                             << Esperado{{"portapapeles", "GB29 NWBK 6016 1331 9268 19\n"}};
    QTest::newRow("asterisco en la cuenta extranjera")
        << ok << extranjera + QStringList{"*"} << Esperado{{"ECuentaIBAN", ""}, {"CodIBAN", ""}, {"foco", "PaisIBAN"}};

    // expediente
    QTest::newRow("expediente de 2005") << ok << QStringList{"@EditANY", "05", "123456"}
                                        << Esperado{{"CodNexp", "36"}, {"EditANY", "05"}};
    QTest::newRow("expediente de 1998") << ok << QStringList{"@EditANY", "98", "123456"} << Esperado{{"CodNexp", "84"}};
    QTest::newRow("copia del expediente") << ok << QStringList{"@EditANY", "05", "123456", "!BotCopPPPNEXP"}
                                          << Esperado{{"portapapeles", "07/05/123456/36\n"}};
    QTest::newRow("la provincia admite el asterisco") << ok << QStringList{"^EditProv", "*"}
                                                      << Esperado{{"EditProv", "*"}, {"EditANY", ""}};
    QTest::newRow("provincia corta vacía el expediente")
        << ok << QStringList{"@EditANY", "05", "123456", "@EditProv", "\b"}
        << Esperado{{"EditANY", ""}, {"EditNexp", ""}, {"CodNexp", ""}};
    QTest::newRow("provincia imposible") << ok << QStringList{"=EditProv=-1", "@EditANY", "05", "123456"}
                                         << Esperado{{"mensajes", "Número de expediente erróneo"}, {"foco", "EditProv"}, {"CodNexp", ""}};

    // Código Cuenta Cotización
    QTest::newRow("cuenta corta rellenada") << ok << QStringList{"@EditCCC", "123\r"}
                                            << Esperado{{"EditCCC", "000123"}, {"CodCCC2", "21"}, {"mensajes", ""}};
    QTest::newRow("cuenta de siete cifras") << ok << QStringList{"@EditCCC", "1234567\t"}
                                            << Esperado{{"EditCCC", "1234567"}, {"CodCCC2", "95"}};
    QTest::newRow("copia de la cotización") << ok << QStringList{"@EditCCC", "123\r", "!BotCopCCC2"}
                                            << Esperado{{"portapapeles", "07/000123/21\n"}};
    QTest::newRow("provincia de la cotización pasa a la cuenta")
        << QString() << QStringList{"@EditProv2", "08"} << Esperado{{"foco", "EditCCC"}, {"EditProv2", "08"}};
    QTest::newRow("cambiar la cuenta deja la cuenta bancaria")
        << ok << cuenta + QStringList{"@EditCCC", "123\r", "4"}
        << Esperado{{"CodCCC2", ""}, {"CodCCC", "45"}, {"CodIBAN", "91"}};
    QTest::newRow("provincia guardada ilegible")
        << QStringLiteral("x7") << QStringList{"@EditCCC", "123\r"}
        << Esperado{{"mensajes", "Número de Código Cuenta Cotización erróneo"}, {"foco", "EditProv2"}, {"EditCCC", "123"}, {"CodCCC2", ""}};
    QTest::newRow("asterisco en la cotización")
        << ok << QStringList{"@EditCCC", "123\r*"}
        << Esperado{{"EditProv2", ""}, {"EditCCC", ""}, {"CodCCC2", ""}, {"foco", "EditProv2"}};
}

void TestIdentificadores::grupos()
{
    QFETCH(QString, provincia2);
    QFETCH(QStringList, pasos);
    QFETCH(Esperado, esperado);
    Configuracion c;
    c.Provincia2 = provincia2;
    Pagina pg(c);
    pg.Hacer(pasos);
    QCoreApplication::processEvents();
    COMPROBAR(pg.p, pg.ui, esperado);
}

void TestIdentificadores::estadoInicial()
{
    Pagina pg;
    QCOMPARE(pg.p->objectName(), QStringLiteral("PanelDigitos"));
    const QList<QPair<QString, int>> maximos{{"EditNIFNumero", 8}, {"EditCIF", 9}, {"EditNAFProvincia", 2}, {"EditNAFNumero", 8},
                                             {"PaisIBAN", 3}, {"EditCCCBanco", 4}, {"EditCCCSucursal", 4}, {"EditCCCNumero", 10},
                                             {"EditProv", 2}, {"EditANY", 2}, {"EditNexp", 6}, {"EditProv2", 2}, {"EditCCC", 7}};
    for (const auto &[nombre, maximo] : maximos)
        QVERIFY2(pg.Campo(nombre)->maxLength() == maximo, qPrintable(nombre));
    for (const QString &r : QStringList{"CodNIF", "CodDNI", "CodNAF", "CodCCC", "CodNexp", "CodCCC2"}) {
        QVERIFY(pg.Campo(r)->isReadOnly());
        QCOMPARE(pg.Campo(r)->focusPolicy(), Qt::ClickFocus);
    }
    QVERIFY(pg.Campo("CodIBAN")->focusPolicy() & Qt::TabFocus);
    QVERIFY(!pg.Campo("PaisIBAN")->isEnabled());
    QCOMPARE(pg.Valor("PaisIBAN"), QStringLiteral("ES"));
    QCOMPARE(pg.Valor("?ECuentaIBAN"), QStringLiteral("0"));
    QCOMPARE(pg.Valor("?Imagen_bien") + pg.Valor("?Imagen_mal"), QStringLiteral("00"));
    QCOMPARE(pg.Valor("pista:EditNAFNumero"), QStringLiteral("número de afiliación"));
    QCOMPARE(pg.Valor("pista:BotCopCCC2"), QStringLiteral("Copia el Cód. Cta. Cotización al portapapeles"));

    // Tab walks the input fields, skipping the grey results but not CodIBAN.
    pg.Hacer({"@EditNIFNumero", "\t"});
    QCOMPARE(pg.Valor("foco"), QStringLiteral("EditCIF"));
    pg.Hacer({"@EditCCCBanco", "\t\t"});
    QCOMPARE(pg.Valor("foco"), QStringLiteral("EditCCCNumero"));
    pg.Campo("EditNAFNumero")->setFocus(Qt::OtherFocusReason);
    pg.Hacer({"\t"});
    QCOMPARE(pg.Valor("foco"), QStringLiteral("CodIBAN"));
}

void TestIdentificadores::provinciasEnLaConfiguracion()
{
    Configuracion c;
    c.Provincia = QStringLiteral("28");
    c.Provincia2 = QStringLiteral("08");
    Pagina pg(c);
    QCOMPARE(pg.Valor("EditProv"), QStringLiteral("28"));
    QCOMPARE(pg.Valor("EditProv2"), QStringLiteral("08"));
    pg.Hacer({"^EditProv", "33", "^EditProv2", "41"});
    QCOMPARE(pg.cfg.Provincia, QStringLiteral("33"));
    QCOMPARE(pg.cfg.Provincia2, QStringLiteral("41"));
}

QTEST_MAIN(TestIdentificadores)
#include "test_identificadores.moc"
