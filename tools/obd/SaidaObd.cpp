/*
 * Turns a finished reading of the vehicle into the string to print: Portuguese text, CSV rows or
 * one line of JSON; a list of serial devices becomes plain lines. Nothing is written here and no
 * state is kept between calls. The reading functions walk the same structure, adapter and VIN
 * first, then module by module. Text and CSV share the helpers that word the protocol and the
 * freeze frame, while JSON takes the fields as they are, so its numbers are not rounded. Optional
 * values that are absent are left out instead of being shown as zero.
 */
#include "tools/obd/SaidaObd.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace
{
// QString::number writes a dot whatever the locale, so the comma is put in afterwards: 12.34 with
// one place gives "12,3". Meant for text a person reads; the CSV voltage keeps the dot.
QString decimal(double v, int casas)
{
    return QString::number(v, 'f', casas).replace('.', ',');
}

// The address is added in parentheses when there is one, which tells apart two modules of the same
// name.
QString nomeCompleto(const TModuloObd &m)
{
    return m.endereco.isEmpty() ? m.nome : QStringLiteral("%1 (%2)").arg(m.nome, m.endereco);
}

// The freeze frame's values as "name value" pairs, in one order for every format.
QList<std::pair<QString, QString>> valoresQuadro(const TQuadroCongelado &q)
{
    // Each value is optional and an absent one adds no pair, so the list can be empty. The names
    // carry no accents because the CSV builds its row types from them; textoLeitura puts the
    // accents back, and has to be changed along with a name here. Engine speed and load are
    // rounded to whole numbers, so 812.75 becomes "813 rpm".
    QList<std::pair<QString, QString>> v;
    if (q.rotacao)
        v.append({QStringLiteral("rotacao"), QStringLiteral("%1 rpm").arg(decimal(*q.rotacao, 0))});
    if (q.velocidade)
        v.append({QStringLiteral("velocidade"), QStringLiteral("%1 km/h").arg(*q.velocidade)});
    if (q.temperatura)
        v.append({QStringLiteral("temperatura"), QStringLiteral("%1 °C").arg(*q.temperatura)});
    if (q.carga)
        v.append({QStringLiteral("carga"), QStringLiteral("%1 %").arg(decimal(*q.carga, 0))});
    if (q.combustivel)
        v.append({QStringLiteral("combustivel"), *q.combustivel});
    return v;
}

QString textoVin(const TVinObd &v)
{
    // An invalid VIN is replaced by the reason the reading gives, or by a general sentence when it
    // gives none, so the line is never left blank.
    if (!v.valido)
        return v.mensagem.isEmpty() ? QStringLiteral("VIN não disponível") : v.mensagem;
    // There can be several years, because the model-year character of a VIN repeats every 30
    // years. With 1995 and 2025 the text ends in ", ano-modelo 1995 ou 2025"; with no year that
    // part is dropped.
    QStringList anos;
    for (int a : v.anosModelo)
        anos.append(QString::number(a));
    return QStringLiteral("%1 (fabricante %2%3)")
        .arg(v.texto, v.fabricante,
             anos.isEmpty() ? QString()
                            : QStringLiteral(", ano-modelo %1").arg(anos.join(QStringLiteral(" ou "))));
}

// Without a name the number stands alone, with no trailing space.
QString textoProtocolo(const TAdaptadorObd &a)
{
    return a.protocoloNome.isEmpty() ? a.protocoloNumero
                                     : QStringLiteral("%1 %2").arg(a.protocoloNumero, a.protocoloNome);
}
} // namespace

// Adapter, protocol and VIN each get a line whatever was read; the module blocks and the warnings
// follow. Each module block opens with an empty line, which keeps the blocks apart.
QString textoLeitura(const TLeituraObd &l)
{
    QString t;
    const TAdaptadorObd &a = l.adaptador;
    // The list starts with the version or its substitute, so the joined line has at least one item
    // even when speed and voltage are missing.
    QStringList adaptador{a.versao.isEmpty() ? QStringLiteral("versão desconhecida") : a.versao};
    if (a.velocidade > 0)
        adaptador.append(QStringLiteral("%1 bps").arg(a.velocidade));
    if (a.tensao)
        adaptador.append(QStringLiteral("bateria %1 V").arg(decimal(*a.tensao, 1)));
    t += QStringLiteral("Adaptador: %1\n").arg(adaptador.join(QStringLiteral(", ")));
    t += QStringLiteral("Protocolo: %1\n").arg(textoProtocolo(a));
    t += QStringLiteral("VIN: %1\n").arg(textoVin(l.vin));
    if (l.modulos.isEmpty())
        t += QStringLiteral("\nNenhum módulo respondeu.\n");
    for (const TModuloObd &m : l.modulos) {
        t += QStringLiteral("\n%1\n").arg(nomeCompleto(m));
        if (m.status) {
            const TStatusObd &s = *m.status;
            t += QStringLiteral("  Luz de falha: %1; %2 código(s) armazenado(s); ignição por %3\n")
                     .arg(s.luzAcesa ? QStringLiteral("acesa") : QStringLiteral("apagada"))
                     .arg(s.quantidadeCodigos)
                     .arg(s.ignicaoCompressao ? QStringLiteral("compressão") : QStringLiteral("centelha"));
            // Collected first so that the whole line can be left out when the module reports no
            // monitors.
            QStringList monitores;
            for (const TMonitorObd &mon : s.monitores)
                monitores.append(QStringLiteral("%1 %2").arg(
                    mon.nome, mon.completo ? QStringLiteral("pronto") : QStringLiteral("incompleto")));
            if (!monitores.isEmpty())
                t += QStringLiteral("  Monitores: %1\n").arg(monitores.join(QStringLiteral(", ")));
        }
        // The order of this list is the order of the lines printed for the module.
        for (const TTipoCodigo tipo :
             {TTipoCodigo::Armazenado, TTipoCodigo::Pendente, TTipoCodigo::Permanente}) {
            // Picks the flag that says whether this kind of code was read at all. It must follow
            // the same three kinds as the loop, as the last branch takes whatever is not stored or
            // pending.
            const bool lido = tipo == TTipoCodigo::Armazenado ? m.armazenadosLidos
                              : tipo == TTipoCodigo::Pendente ? m.pendentesLidos
                                                              : m.permanentesLidos;
            // A kind that was not read gets no line. One that was read and came back empty says
            // "nenhum", so the two cases stay distinct for the reader.
            if (!lido)
                continue;
            const QStringList &c = m.codigos(tipo);
            // The list of incomplete parts holds names as nomeTipoCodigo() spells them, and the
            // match is on that exact text. A partial answer still shows the codes that did arrive,
            // with the note after them.
            t += QStringLiteral("  Códigos %1: %2%3\n")
                     .arg(nomeTipoCodigo(tipo), c.isEmpty() ? QStringLiteral("nenhum") : c.join(' '),
                          m.incompletos.contains(nomeTipoCodigo(tipo))
                              ? QStringLiteral(" (resposta incompleta)")
                              : QString());
        }
        if (m.quadro) {
            QStringList valores;
            // Only these two names need an accent for display; the others pass through unchanged.
            for (const auto &[nome, valor] : valoresQuadro(*m.quadro))
                valores.append(QStringLiteral("%1 %2").arg(
                    nome == QLatin1String("rotacao")       ? QStringLiteral("rotação")
                    : nome == QLatin1String("combustivel") ? QStringLiteral("combustível")
                                                           : nome,
                    valor));
            // The colon comes with the values: a frame that holds only its code prints "Quadro
            // congelado (P0342)" and ends there.
            t += QStringLiteral("  Quadro congelado (%1)%2\n")
                     .arg(m.quadro->codigo,
                          valores.isEmpty() ? QString() : QStringLiteral(": ") + valores.join(", "));
        }
    }
    // The adapter's warnings come first, then those of the reading, under a single heading.
    const QStringList avisos = a.avisos + l.avisos;
    if (!avisos.isEmpty()) {
        t += QStringLiteral("\nAvisos:\n");
        for (const QString &aviso : avisos)
            t += QStringLiteral("  %1\n").arg(aviso);
    }
    return t;
}

namespace
{
// A field holding a comma, a quote or a line break is wrapped in quotes and its own quotes are
// doubled, so that it stays one column: a "b", c becomes "a ""b"", c". Other fields go out
// unchanged.
QString campoCsv(const QString &campo)
{
    if (!campo.contains(',') && !campo.contains('"') && !campo.contains('\n'))
        return campo;
    QString c = campo;
    c.replace('"', QLatin1String("\"\""));
    return '"' + c + '"';
}
} // namespace

// One fact per row, with a type column saying what it is, so that modules with different data fit
// the same four columns. The caller passes false for a second reading in the same output, which
// would otherwise repeat the header in the middle of the data.
QString csvLeitura(const TLeituraObd &l, bool comCabecalho)
{
    QString t;
    if (comCabecalho)
        t += QStringLiteral("modulo,endereco,tipo,valor\n");
    // Every data row goes through here, which keeps the column count at four and the quoting in
    // one place. Facts about the adapter or the whole vehicle pass empty module and address.
    const auto linha = [&t](const QString &modulo, const QString &endereco, const QString &tipo,
                            const QString &valor) {
        t += QStringList{campoCsv(modulo), campoCsv(endereco), campoCsv(tipo), campoCsv(valor)}.join(',') +
             '\n';
    };
    const TAdaptadorObd &a = l.adaptador;
    linha({}, {}, QStringLiteral("adaptador"), a.versao);
    // Written with a dot, unlike the text output: a decimal comma would force quotes around the
    // field.
    if (a.tensao)
        linha({}, {}, QStringLiteral("tensao"), QString::number(*a.tensao, 'f', 1));
    linha({}, {}, QStringLiteral("protocolo"), textoProtocolo(a));
    // The vin row is there in both cases, empty when the VIN is not valid; the reason then follows
    // in a row of its own.
    linha({}, {}, QStringLiteral("vin"), l.vin.valido ? l.vin.texto : QString());
    if (!l.vin.valido)
        linha({}, {}, QStringLiteral("vin_mensagem"), l.vin.mensagem);
    for (const TModuloObd &m : l.modulos) {
        // Binds the current module's name and address, so the rows below give just type and value.
        const auto campo = [&](const QString &tipo, const QString &valor) {
            linha(m.nome, m.endereco, tipo, valor);
        };
        if (m.status) {
            campo(QStringLiteral("luz"),
                  m.status->luzAcesa ? QStringLiteral("acesa") : QStringLiteral("apagada"));
            campo(QStringLiteral("contagem"), QString::number(m.status->quantidadeCodigos));
            campo(QStringLiteral("ignicao"),
                  m.status->ignicaoCompressao ? QStringLiteral("compressao") : QStringLiteral("centelha"));
            for (const TMonitorObd &mon : m.status->monitores)
                campo(QStringLiteral("monitor"),
                      QStringLiteral("%1: %2").arg(mon.nome, mon.completo ? QStringLiteral("pronto")
                                                                          : QStringLiteral("incompleto")));
        }
        // One row per code, not a joined list, so that a spreadsheet can filter and count them. An
        // empty list adds no rows.
        for (const QString &c : m.armazenados)
            campo(QStringLiteral("armazenado"), c);
        for (const QString &c : m.pendentes)
            campo(QStringLiteral("pendente"), c);
        for (const QString &c : m.permanentes)
            campo(QStringLiteral("permanente"), c);
        if (m.quadro) {
            campo(QStringLiteral("quadro_codigo"), m.quadro->codigo);
            // The prefix makes the type, for example "quadro_rotacao" with the value "813 rpm";
            // the unit stays inside the value.
            for (const auto &[nome, valor] : valoresQuadro(*m.quadro))
                campo(QStringLiteral("quadro_") + nome, valor);
        }
        for (const QString &parte : m.incompletos)
            campo(QStringLiteral("incompleto"), parte);
    }
    for (const QString &aviso : a.avisos + l.avisos)
        linha({}, {}, QStringLiteral("aviso"), aviso);
    return t;
}

// A missing key means the value was not reported or not read, so a consumer has to test for the
// key before using it. Fields that are not optional are written even when empty.
QString jsonLeitura(const TLeituraObd &l)
{
    const TAdaptadorObd &a = l.adaptador;
    QJsonObject adaptador{
        {"dispositivo", a.dispositivo},
        {"versao", a.versao},
        {"protocolo", QJsonObject{{"numero", a.protocoloNumero}, {"nome", a.protocoloNome}}},
        {"avisos", QJsonArray::fromStringList(a.avisos)}};
    if (a.velocidade > 0)
        adaptador.insert("velocidade", a.velocidade);
    if (a.tensao)
        adaptador.insert("tensao", *a.tensao);
    QJsonArray anos;
    for (int ano : l.vin.anosModelo)
        anos.append(ano);
    // The VIN text is given even when it is not valid, unlike in the CSV, so a consumer must look
    // at "valido" first.
    const QJsonObject vin{{"texto", l.vin.texto},
                          {"valido", l.vin.valido},
                          {"fabricante", l.vin.fabricante},
                          {"anosModelo", anos},
                          {"mensagem", l.vin.mensagem}};
    QJsonArray modulos;
    for (const TModuloObd &m : l.modulos) {
        QJsonObject o{{"endereco", m.endereco},
                      {"nome", m.nome},
                      {"incompletos", QJsonArray::fromStringList(m.incompletos)}};
        if (m.status) {
            QJsonArray monitores;
            for (const TMonitorObd &mon : m.status->monitores)
                monitores.append(QJsonObject{{"nome", mon.nome}, {"completo", mon.completo}});
            o.insert("status",
                     QJsonObject{{"luzAcesa", m.status->luzAcesa},
                                 {"quantidadeCodigos", m.status->quantidadeCodigos},
                                 {"ignicao", m.status->ignicaoCompressao ? "compressao" : "centelha"},
                                 {"monitores", monitores}});
        }
        // The flag decides, not the list: a kind read without codes gives an empty array, and a
        // kind that was not read gives no key.
        if (m.armazenadosLidos)
            o.insert("armazenados", QJsonArray::fromStringList(m.armazenados));
        if (m.pendentesLidos)
            o.insert("pendentes", QJsonArray::fromStringList(m.pendentes));
        if (m.permanentesLidos)
            o.insert("permanentes", QJsonArray::fromStringList(m.permanentes));
        if (m.quadro) {
            QJsonObject q{{"codigo", m.quadro->codigo}};
            if (m.quadro->rotacao)
                q.insert("rotacao", *m.quadro->rotacao);
            if (m.quadro->velocidade)
                q.insert("velocidade", *m.quadro->velocidade);
            if (m.quadro->temperatura)
                q.insert("temperatura", *m.quadro->temperatura);
            if (m.quadro->carga)
                q.insert("carga", *m.quadro->carga);
            if (m.quadro->combustivel)
                q.insert("combustivel", *m.quadro->combustivel);
            // Inserted once the frame is complete, because insert() stores the value as it is at
            // that moment; keys added to q later would not reach o.
            o.insert("quadro", q);
        }
        modulos.append(o);
    }
    // The reading's warnings stand at the top level and the adapter's inside "adaptador"; they are
    // not merged as in the other formats.
    const QJsonObject tudo{{"adaptador", adaptador},
                           {"vin", vin},
                           {"modulos", modulos},
                           {"avisos", QJsonArray::fromStringList(l.avisos)}};
    // The compact form has no line breaks, so the newline added here ends the record, and two
    // readings in one run make two lines that can be parsed separately.
    return QString::fromUtf8(QJsonDocument(tudo).toJson(QJsonDocument::Compact)) + '\n';
}

QString textoDispositivos(const QList<TDispositivoSerial> &dispositivos)
{
    if (dispositivos.isEmpty())
        return QStringLiteral(
            "Nenhum dispositivo serial encontrado. Um adaptador Wi-Fi se usa pelo endereço, "
            "por exemplo 192.168.0.10:35000.\n");
    QString t;
    // A tab separates path and description, so a script can cut the path off; a device without a
    // description is just its path.
    for (const TDispositivoSerial &d : dispositivos)
        t +=
            d.descricao.isEmpty() ? d.caminho + '\n' : QStringLiteral("%1\t%2\n").arg(d.caminho, d.descricao);
    return t;
}
