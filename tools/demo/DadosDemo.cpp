/*
 * Writes the demo's rows table by table and gathers requests for the media files those rows name.
 * A Conteudo object carries both: linha inserts a row, and arquivo queues a file unless its name
 * is unusable or listed by arquivosAusentes. The rows of model and system pairs tie the content
 * together through group numbers, which several pairs share. Some rows are faulty on purpose, and
 * falhasConhecidas repeats them as literal keys, so their titles, codes and group numbers must
 * change in both places. escreverCarga adds bulk rows that lean on the groups escrever fills.
 */
#include "tools/demo/DadosDemo.h"

#include <QStringList>

#include "data/PastasConteudo.h"
#include "support/ConteudoMidia.h"
#include "tools/import/EscritorBanco.h"

namespace dados_demo
{
namespace
{
// A default-constructed Valor, for a column without a value; the parameter loop in modosDeTeste
// tests for it with valorNulo. The empty text "" is a separate case, and the symptoms of group 25
// hold one of each.
const Valor NULO;

// Languages of the translated titles.
constexpr int PT = 1, ES = 2, EN = 3;

// Group identifiers. Each system has its own block, so a group folder tells whose it is.
namespace injecao
{ // Aurora Brisa: INJEÇÃO{A}, every kind of information
// falhasConhecidas writes 22, 23, 24, 26 and 27 out as digits inside its keys, and the signal name
// that leaves its folder contains 00024. Renumbering a group here means changing those texts as
// well, or the checker no longer recognises the deliberate faults.
constexpr int CARAC = 20, FALHAS = 21, COMP = 22, EE = 23, INFO = 24, SINT = 25, TERM = 26, VERIF = 27,
              PARAM = 28, VG = 29, ATU = 30, AJU = 31;
}
namespace abs_
{
// Used by two pairs, 101 with system 2 and 401 with system 2. SINT gets no rows, so both pairs
// name a symptom group without content, and falhasConhecidas has one entry for each of them.
constexpr int CARAC = 40, FALHAS = 41, COMP = 42, EE = 43, INFO = 44, SINT = 45, TERM = 46, VERIF = 47;
// Stands as the generic fault group of pair 101 and system 2, so that a pair with a non-zero
// number and no rows behind it is part of the demo.
constexpr int GENERICAS_INEXISTENTE = 999; // names no fault group
} // namespace abs_
namespace airbag
{
// The kinds this system lacks have no constant; its row in pares gives 0 for them, which means no
// group.
constexpr int FALHAS = 51, INFO = 54, VERIF = 57;
}
namespace flex
{
// There is no group for graphs or adjustments: the pair of model 104 passes 0 in those two places,
// between and after PARAM and ATU.
constexpr int CARAC = 60, FALHAS = 61, COMP = 62, EE = 63, INFO = 64, SINT = 65, TERM = 66, VERIF = 67,
              PARAM = 68, ATU = 70;
}
namespace semnome
{
constexpr int FALHAS = 81, COMP = 82, INFO = 84, SINT = 85;
}
namespace arrefecimento
{
// Without a fault group on purpose. INFO has an explanation all the same, which shows that
// explanations alone do not make a fault list.
constexpr int COMP = 102, INFO = 104, SINT = 105;
}
namespace diesel
{
// Shared by model 601 with system 9 and model 602 with system 10. The second pair passes 0 for
// graphs, actuators and adjustments, so the same content appears with fewer options.
constexpr int CARAC = 120, FALHAS = 121, COMP = 122, EE = 123, INFO = 124, SINT = 125, TERM = 126,
              VERIF = 127, PARAM = 128, VG = 129, ATU = 130, AJU = 131;
}
namespace painel
{
// Shared by the two pairs of system 700, models 201 and 202.
constexpr int FALHAS = 161, INFO = 164, TERM = 166;
}
namespace imobilizador
{
constexpr int FALHAS = 181, INFO = 184;
}
// Rows of this group are listed beside a system's own faults by pairs that name it as their
// generic group: 104 with 6, 601 with 9, and the pairs of the load.
constexpr int GENERICAS = 1; // the generic (OBD) fault group

// The group folder of a kind folder, as the program resolves it, with a trailing '/'.
QString pasta(const char *pastaTipo, int grupo)
{
    return PastaDoGrupo(QString::fromLatin1(pastaTipo), grupo);
}

// Keeps references, not copies: the writer and the list must outlive it. Rows reach the writer
// immediately, whereas files are just queued, so the caller decides when, and in which order
// against the database, the media are made.
class Conteudo
{
public:
    Conteudo(EscritorBanco &banco, QList<midia::Pedido> &midias) : FBanco(banco), FMidias(midias) {}

    // No column is named, so a value's position is its only tie to a column. Two swapped values of
    // the same type compile and give a wrong row without any message here.
    void linha(const char *tabela, std::initializer_list<Valor> valores)
    {
        FBanco.inserir(QString::fromLatin1(tabela), QList<Valor>(valores));
    }
    // A media file that the rows name. Empty names and names that reach outside their folder
    // (kept on purpose in a few rows) make none.
    void arquivo(const char *pastaTipo, int grupo, const QString &nome, midia::Tipo tipo,
                 const QString &titulo, int variante = 0)
    {
        // The row that names the file is written by the caller in any case; leaving here drops the
        // request alone. That is how a row can point to a file that the installation does not get.
        if (!NomeSimples(nome))
            return;
        // Built like the entries of arquivosAusentes, folder plus name, so the two compare equal.
        // The comparison is exact in case: temperatura_FALTA.swf is held back, a lower-case
        // spelling would not be.
        const QString caminho = pasta(pastaTipo, grupo) + nome;
        if (!arquivosAusentes().contains(caminho))
            FMidias.append({caminho, tipo, titulo, variante});
    }

private:
    EscritorBanco &FBanco;
    QList<midia::Pedido> &FMidias;
};

// ---------------------------------------------------------------------------------------------
// Selection: automakers, models, systems and the model/system pairs.

void montadorasEModelos(Conteudo &c)
{
    // CODIGO_MONTADORA, NOME_MONTADORA, LIBERADO, SIS_EM_DESENV
    c.linha("MONTADORAS", {10, "Aurora", "S", "N"});
    // The five visible or hidden cases come from two conditions together: LIBERADO must be S here
    // and the code must stand in company 0's list below.
    c.linha("MONTADORAS", {20, "Bravia", "S", "N"});
    c.linha("MONTADORAS", {30, "Cometa", "S", "N"}); // released, but not in company 0's list
    c.linha("MONTADORAS", {40, "Dunas", "N", "S"});  // in the list, not released
    c.linha("MONTADORAS", {50, "Élan", "S", "N"});   // shown upper-cased with its accent: ÉLAN
    c.linha("MONTADORAS", {60, "Taurus Caminhões", "S", "N"});

    // Company 0 is the one the program reads; company 7 stands for another product.
    for (const char *codigo : {"10", "20", "40", "50", "60"})
        c.linha("assoc_empresa_montadora", {0, codigo});
    // Company 7 holds Cometa, which company 0 lacks, and Aurora, which both hold. A query that
    // forgets to filter by company would therefore show Cometa and meet Aurora twice. The
    // automaker's code is passed as text in this table and as a number in MONTADORAS.
    c.linha("assoc_empresa_montadora", {7, "30"});
    c.linha("assoc_empresa_montadora", {7, "10"});

    // CODIGO_MONTADORA, CODIGO_MODELO, NOME_MODELO, LIBERADO, SIS_EM_DESENV
    c.linha("MODELOS", {10, 101, "Brisa 1.6 16V", "S", "N"});
    // Its one pair is with system 5, whose LIBERADO is N, so a released model is left with nothing
    // to offer.
    c.linha("MODELOS", {10, 102, "Cirrus", "S", "N"});      // only an unreleased system
    c.linha("MODELOS", {10, 103, "Protótipo Z", "N", "S"}); // unreleased model
    c.linha("MODELOS", {10, 104, "Brisa Flex", "S", "N"});
    // Has three pairs, with systems 7, 8 and 700: a name wholly in braces, a system without a
    // fault group, and the instrument panel.
    c.linha("MODELOS", {20, 201, "Lince", "S", "N"});
    c.linha("MODELOS", {20, 202, "Lince Cargo", "S", "N"});
    c.linha("MODELOS", {30, 301, "Órbita", "S", "N"});
    c.linha("MODELOS", {40, 401, "Areia", "S", "N"});
    c.linha("MODELOS", {50, 501, "Sírius", "S", "N"});
    c.linha("MODELOS", {60, 601, "T-340", "S", "N"});
    c.linha("MODELOS", {60, 602, "Kargo Van", "S", "N"});

    // CODIGO_SISTEMA, nome_sistema, LIBERADO, SIS_EM_DESENV, OTTO_OU_DIESEL
    c.linha("SISTEMAS", {1, "INJEÇÃO{A}", "S", "N", "O"});
    c.linha("SISTEMAS", {2, "ABS", "S", "N", "O"});
    c.linha("SISTEMAS", {3, "AIRBAG", "S", "N", "O"});
    c.linha("SISTEMAS", {4, "CLIMATIZAÇÃO", "S", "N", "O"});
    // Unreleased, and named by two pairs. Model 101 still has systems 1 to 4 without it; model 102
    // has nothing else.
    c.linha("SISTEMAS", {5, "TRANSMISSÃO AUTOMÁTICA", "N", "S", "O"});
    c.linha("SISTEMAS", {6, "INJEÇÃO FLEX{MPFI}", "S", "N", "O"});
    c.linha("SISTEMAS", {7, "{SEM NOME}", "S", "N", "O"});
    c.linha("SISTEMAS", {8, "ARREFECIMENTO", "S", "N", "O"});
    c.linha("SISTEMAS", {9, "INJEÇÃO DIESEL", "S", "N", "D"});
    c.linha("SISTEMAS", {10, "INJEÇÃO DIESEL{EDC}", "S", "N", "d"}); // diesel after upper-casing
    // No fuel letter at all, neither O nor D, so that a reader of this column meets a cell without
    // a value beside both letters and the lower-case "d" above.
    c.linha("SISTEMAS", {11, "IMOBILIZADOR", "S", "N", NULO});
    // The number itself matters, not just the row: the adapter lists further down count on adapter
    // 76 being added for every system 700.
    c.linha("SISTEMAS", {700, "PAINEL DE INSTRUMENTOS", "S", "N", "O"});
}

// Filled by position in pares, in the order in which the loop there hands the fields on as
// columns. The thirteen group fields are all plain int, so two numbers in the wrong order would
// compile and connect a button to another kind of content.
struct Par {
    int modelo, sistema;
    // Text rather than numbers, because an open end is written "--". Either side may be open, and
    // model 101 with system 4 has both open.
    Valor anoDe, anoAte;
    // Zero stands for no group of that kind. Any other number is expected to have rows in the
    // matching table, apart from the groups left empty on purpose.
    int carac, comp, ee, info, falhas, genericas, sint, term, verif, param, vg, atu, aju;
    // The code of the place in the vehicle, kept exactly as a database might hold it: " 12-3 " has
    // blanks around it, "--" and "+" are not positions, and model 501 has an empty one.
    Valor local;
    int modeloDiag;
};

// Ties models to systems and both to the groups that the later functions fill. The functions share
// nothing but these numbers, so a group can be named here before its rows exist.
void pares(Conteudo &c)
{
    namespace i = injecao;
    namespace d = diesel;
    // The injection groups serve five pairs: models 101, 103, 202, 301 and 501 with system 1. A
    // change to one of their rows shows in all of them; to alter one model alone, give its pair a
    // group of its own.
    const QList<Par> pares = {
        // Aurora Brisa 1.6 16V: everything, and the fault group repeated as its generic group.
        {101, 1, "1997", "--", i::CARAC, i::COMP, i::EE, i::INFO, i::FALHAS, i::FALHAS, i::SINT, i::TERM,
         i::VERIF, i::PARAM, i::VG, i::ATU, i::AJU, "1-3", 4101},
        {101, 2, "2001", "2005", abs_::CARAC, abs_::COMP, abs_::EE, abs_::INFO, abs_::FALHAS,
         abs_::GENERICAS_INEXISTENTE, abs_::SINT, abs_::TERM, abs_::VERIF, 0, 0, 0, 0, " 12-3 ", 4102},
        {101, 3, "--", "2005", 0, 0, 0, airbag::INFO, airbag::FALHAS, 0, 0, 0, airbag::VERIF, 0, 0, 0, 0,
         "--", 4103},
        {101, 4, "--", "--", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "+", 0},
        {101, 5, "2001", "2005", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "1", 4105}, // unreleased
        {102, 5, "2003", "2006", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "1", 4205},
        {103, 1, "2024", "--", i::CARAC, i::COMP, i::EE, i::INFO, i::FALHAS, 0, i::SINT, i::TERM, i::VERIF,
         i::PARAM, i::VG, i::ATU, i::AJU, "1", 4301},
        // Brisa Flex: its own faults plus the generic ones.
        {104, 6, "2008", "2014", flex::CARAC, flex::COMP, flex::EE, flex::INFO, flex::FALHAS, GENERICAS,
         flex::SINT, flex::TERM, flex::VERIF, flex::PARAM, 0, flex::ATU, 0, "E-B", 4406},
        // Bravia Lince.
        {201, 7, "2003", "2008", 0, semnome::COMP, 0, semnome::INFO, semnome::FALHAS, 0, semnome::SINT, 0, 0,
         0, 0, 0, 0, "A", 5107},
        // Fault explanations exist, but the fault group is 0.
        {201, 8, "2003", "2008", 0, arrefecimento::COMP, 0, arrefecimento::INFO, 0, 0, arrefecimento::SINT, 0,
         0, 0, 0, 0, 0, "9-11", 5108},
        {201, 700, "2003", "--", 0, 0, 0, painel::INFO, painel::FALHAS, 0, 0, painel::TERM, 0, 0, 0, 0, 0,
         "10", 5170},
        {202, 1, "2010", "2015", i::CARAC, i::COMP, i::EE, i::INFO, i::FALHAS, 0, i::SINT, i::TERM, i::VERIF,
         i::PARAM, i::VG, i::ATU, i::AJU, "1-B", 5201},
        {202, 700, "2010", "2015", 0, 0, 0, painel::INFO, painel::FALHAS, 0, 0, painel::TERM, 0, 0, 0, 0, 0,
         "C-6", 5270},
        // Hidden automakers: Cometa (not in company 0's list) and Dunas (not released).
        {301, 1, "2000", "2004", i::CARAC, i::COMP, i::EE, i::INFO, i::FALHAS, 0, i::SINT, i::TERM, i::VERIF,
         0, 0, 0, 0, "1-3", 6301},
        {401, 2, "2000", "2004", abs_::CARAC, abs_::COMP, abs_::EE, abs_::INFO, abs_::FALHAS, 0, abs_::SINT,
         abs_::TERM, abs_::VERIF, 0, 0, 0, 0, "2", 6401},
        // Élan Sírius: an empty location code, and a steering-wheel picture.
        {501, 1, "2012", "2016", i::CARAC, i::COMP, i::EE, i::INFO, i::FALHAS, 0, i::SINT, i::TERM, i::VERIF,
         i::PARAM, i::VG, i::ATU, i::AJU, "", 7501},
        {501, 11, "2012", "2016", 0, 0, 0, imobilizador::INFO, imobilizador::FALHAS, 0, 0, 0, 0, 0, 0, 0, 0,
         "VOL-1", 7511},
        // Taurus: diesel truck with its cab tilted, and a van.
        {601, 9, "2010", "--", d::CARAC, d::COMP, d::EE, d::INFO, d::FALHAS, GENERICAS, d::SINT, d::TERM,
         d::VERIF, d::PARAM, d::VG, d::ATU, d::AJU, "ACK-1", 8609},
        {602, 10, "1999", "2004", d::CARAC, d::COMP, d::EE, d::INFO, d::FALHAS, 0, d::SINT, d::TERM, d::VERIF,
         d::PARAM, 0, 0, 0, "KOMBI", 8610},
    };
    // Nineteen values: the model, the system, two years, thirteen groups, the place and the
    // diagnostic model. A column added to the table needs a field in Par and a value in every row
    // above.
    for (const Par &p : pares)
        c.linha("ASSOCIACAO_MODELO_GRUPOS",
                {p.modelo, p.sistema, p.anoDe, p.anoAte, p.carac, p.comp, p.ee, p.info, p.falhas, p.genericas,
                 p.sint, p.term, p.verif, p.param, p.vg, p.atu, p.aju, p.local, p.modeloDiag});
}

// ---------------------------------------------------------------------------------------------
// Faults.

struct Titulos {
    // Plain pointers to UTF-8 text, not owned. Literals are always valid; text put together at run
    // time must stay in a named variable until the call that takes it has returned, as
    // falhasInjecao does.
    const char *pt, *es, *en;
};

// Writes the fault itself and one title row per language. The group and the scanner code form the
// key that joins the tables, so a code may not be repeated within a group, while two groups may
// both use P0201.
void falha(Conteudo &c, int grupo, int scanner, const char *pc, const Titulos &t, bool comEn = true)
{
    c.linha("falhas", {grupo, scanner, pc});
    c.linha("traducao_falhas", {grupo, scanner, PT, t.pt});
    c.linha("traducao_falhas", {grupo, scanner, ES, t.es});
    // A language that is left out gets no row, not an empty title. The brake faults rely on this
    // for an English list without entries.
    if (comEn)
        c.linha("traducao_falhas", {grupo, scanner, EN, t.en});
}

// Takes the pair's information group, not its fault group; the scanner code is what joins an
// explanation to its fault. An empty file name leaves the row without a diagram and makes no
// request.
void explicacao(Conteudo &c, int infoGrupo, int scanner, const QString &texto, const QString &arquivo,
                const QString &titulo)
{
    c.linha("INFO_FALHAS", {infoGrupo, scanner, texto, arquivo});
    // The row above keeps the name as given, while the file is made in lower case. For
    // SENSOR_FASE.SWF the two differ in case, which is one of the deliberate faults. Dropping
    // toLower would make that fault vanish and leave its two known entries without a match.
    c.arquivo(PastaConteudo::DiagramasFalhas, infoGrupo, arquivo.toLower(), midia::Tipo::DiagramaFalha,
              titulo);
}

// One sensor yields a fault per entry of the defect list, with the code made from codigoObd plus
// that defect's offset. Two sensors may name the same diagram, as the two temperature sensors do.
struct Sensor {
    Titulos nome;
    int codigoObd;
    const char *arquivo;
};

struct Defeito {
    Titulos nome;
    int desvio; // added to the sensor's OBD code
};

// The flagship's faults: 26 of the 34 name a sensor, so one search word finds more than 21.
void falhasInjecao(Conteudo &c)
{
    // The order decides the scanner codes: the sensor at index s gets 101 + 2s and 102 + 2s. The
    // second sensor thus has 103 and 104, the codes written in falhasConhecidas, so new sensors
    // belong at the end of the list.
    const QList<Sensor> sensores = {
        {{"Sensor de rotação", "Sensor de revoluciones", "Engine speed sensor"}, 335, "sensor_rotacao.swf"},
        {{"Sensor de fase", "Sensor de fase", "Camshaft position sensor"}, 340, "SENSOR_FASE.SWF"},
        {{"Sensor de temperatura do motor", "Sensor de temperatura del motor", "Coolant temperature sensor"},
         115,
         "sensor_temperatura.swf"},
        {{"Sensor de temperatura do ar", "Sensor de temperatura del aire", "Intake air temperature sensor"},
         110,
         "sensor_temperatura.swf"},
        {{"Sensor de pressão do coletor", "Sensor de presión del colector", "Manifold pressure sensor"},
         105,
         "sensor_map.swf"},
        {{"Sensor de posição da borboleta", "Sensor de posición de la mariposa", "Throttle position sensor"},
         120,
         "sensor_borboleta.swf"},
        {{"Sensor de oxigênio pré-catalisador", "Sensor de oxígeno anterior al catalizador",
          "Upstream oxygen sensor"},
         130,
         "sonda_pre.swf"},
        {{"Sensor de oxigênio pós-catalisador", "Sensor de oxígeno posterior al catalizador",
          "Downstream oxygen sensor"},
         136,
         "sonda_pos.swf"},
        {{"Sensor de detonação", "Sensor de detonación", "Knock sensor"}, 325, "sensor_detonacao.swf"},
        {{"Sensor de velocidade do veículo", "Sensor de velocidad del vehículo", "Vehicle speed sensor"},
         500,
         "sensor_velocidade.swf"},
        {{"Sensor do pedal do acelerador", "Sensor del pedal del acelerador", "Accelerator pedal sensor"},
         2120,
         "sensor_pedal.swf"},
        {{"Sensor de pressão de combustível", "Sensor de presión de combustible", "Fuel pressure sensor"},
         190,
         "sensor_combustivel.swf"},
        {{"Sensor de nível de combustível", "Sensor de nivel de combustible", "Fuel level sensor"},
         460,
         "sensor_nivel.swf"},
    };
    // The order matters as much as that of the sensors: the first defect takes the odd scanner
    // code, the second the even one. For the speed sensor, 335 + 3 gives P0338 under 101 and 335 +
    // 2 gives P0337 under 102.
    const QList<Defeito> defeitos = {
        {{"circuito aberto", "circuito abierto", "open circuit"}, 3},
        {{"curto-circuito à massa", "cortocircuito a masa", "short to ground"}, 2},
    };
    // Runs on through both lists: 101 to 126 for the thirteen sensors with two defects, then 127
    // to 134 for the eight actuators.
    int scanner = 101;
    for (int s = 0; s < sensores.size(); ++s) {
        const Sensor &sensor = sensores[s];
        for (const Defeito &defeito : defeitos) {
            // Filled with zeros to four digits: 105 + 3 becomes P0108, and 2120 + 3 becomes P2123.
            const QByteArray pc = QStringLiteral("P%1")
                                      .arg(sensor.codigoObd + defeito.desvio, 4, 10, QLatin1Char('0'))
                                      .toLatin1();
            // The three titles are named variables because Titulos holds bare pointers.
            // Temporaries created inside the braces of an earlier statement would be gone by the
            // time falha reads them.
            const QByteArray pt =
                QStringLiteral("%1: %2")
                    .arg(QString::fromUtf8(sensor.nome.pt), QString::fromUtf8(defeito.nome.pt))
                    .toUtf8();
            const QByteArray es =
                QStringLiteral("%1: %2")
                    .arg(QString::fromUtf8(sensor.nome.es), QString::fromUtf8(defeito.nome.es))
                    .toUtf8();
            const QByteArray en =
                QStringLiteral("%1: %2")
                    .arg(QString::fromUtf8(sensor.nome.en), QString::fromUtf8(defeito.nome.en))
                    .toUtf8();
            falha(c, injecao::FALHAS, scanner, pc.constData(),
                  {pt.constData(), es.constData(), en.constData()});
            // Lower case because the name falls in the middle of a sentence: "conector do sensor
            // de rotação".
            const QString nome = QString::fromUtf8(sensor.nome.pt).toLower();
            // Every third sensor fault has no explanation row at all.
            if (scanner % 3 != 0) {
                // The place marker %1 occurs twice, and the one arg call replaces both. The sign ¤
                // stands between the parts of the text, doubled between the causes and the checks.
                const QString texto =
                    QStringLiteral(
                        "Causas prováveis:¤- conector do %1 solto ou oxidado;¤- chicote interrompido ou "
                        "em curto entre o sensor e a unidade de comando;¤- %1 danificado.¤¤Verifique:¤"
                        "1. a alimentação de 5 V no conector;¤2. a continuidade dos fios até a unidade "
                        "de comando;¤3. a resistência do sensor com o motor frio.")
                        .arg(nome);
                // Codes divisible by three, 102 to 126, are skipped: nine faults without an
                // explanation and seventeen with one. 103 and 104 are both explained, which the
                // two known entries about letter case need.
                explicacao(c, injecao::INFO, scanner, texto, QString::fromLatin1(sensor.arquivo),
                           QString::fromUtf8(pt));
            }
            // Outside the condition, so that a fault without an explanation still uses up its
            // code.
            ++scanner;
        }
    }
    // None of these titles contains the word for sensor, which keeps the count of search hits at
    // 26. The codes follow the order: P0201 has 127 and P0605 has 134.
    const QList<std::tuple<const char *, Titulos>> atuadores = {
        {"P0201",
         {"Injetor do cilindro 1: circuito", "Inyector del cilindro 1: circuito",
          "Cylinder 1 injector circuit"}},
        {"P0202",
         {"Injetor do cilindro 2: circuito", "Inyector del cilindro 2: circuito",
          "Cylinder 2 injector circuit"}},
        {"P0203",
         {"Injetor do cilindro 3: circuito", "Inyector del cilindro 3: circuito",
          "Cylinder 3 injector circuit"}},
        {"P0204",
         {"Injetor do cilindro 4: circuito", "Inyector del cilindro 4: circuito",
          "Cylinder 4 injector circuit"}},
        {"P0351",
         {"Bobina de ignição A: circuito primário", "Bobina de encendido A: circuito primario",
          "Ignition coil A primary circuit"}},
        {"P0505",
         {"Válvula de marcha lenta: defeito", "Válvula de ralentí: avería",
          "Idle air control valve malfunction"}},
        {"P0230",
         {"Relé da bomba de combustível: circuito", "Relé de la bomba de combustible: circuito",
          "Fuel pump relay circuit"}},
        {"P0605",
         {"Unidade de comando: erro de memória", "Unidad de mando: error de memoria",
          "Control module memory error"}},
    };
    // The branches pick the kind of explanation by code, from the exact matches to the prefix and
    // then the rest. Each branch calls explicacao once, so all eight actuators get a row.
    for (const auto &[pc, titulos] : atuadores) {
        falha(c, injecao::FALHAS, scanner, pc, titulos);
        const QString titulo = QString::fromUtf8(titulos.pt);
        // The text is empty but the diagram is named, so the file is still requested and the row
        // still written.
        if (QLatin1String(pc) == QLatin1String("P0605")) {
            // An explanation whose text is empty: listed, but the detail stays disabled.
            explicacao(c, injecao::INFO, scanner, QString(), QStringLiteral("unidade_comando.swf"), titulo);
        } else if (QLatin1String(pc) == QLatin1String("P0230")) {
            // Text without a diagram: the text fills the detail window.
            explicacao(
                c, injecao::INFO, scanner,
                QStringLiteral("O relé da bomba é comandado pela unidade de comando durante 2 s ao ligar a "
                               "ignição.¤Verifique o fusível F12 e o aterramento do relé."),
                QString(), titulo);
        } else if (QLatin1String(pc).startsWith(QLatin1String("P020"))) {
            // The prefix takes P0201 to P0204, the four injectors; P0230 begins with P023 and has
            // its own branch. The four rows share injetores.swf, and the builder keeps the first
            // request, so the drawing bears the title of cylinder 1.
            explicacao(
                c, injecao::INFO, scanner,
                QStringLiteral("%1.¤Meça a resistência do injetor (12 a 16 ohms) e verifique o sinal de "
                               "comando com a caneta de polaridade.")
                    .arg(titulo),
                QStringLiteral("injetores.swf"), titulo);
        } else {
            // Left for this branch are P0351 and P0505, the coil and the idle valve, which share
            // one drawing.
            explicacao(c, injecao::INFO, scanner,
                       QStringLiteral("%1.¤Verifique o conector e o chicote do componente.").arg(titulo),
                       QStringLiteral("atuadores.swf"), titulo);
        }
        ++scanner;
    }
}

void falhasGenericas(Conteudo &c)
{
    // Codes from 9001 on stay clear of the systems' own, such as 601 to 606 and 1201 to 1208, with
    // which they are listed. No explanation is written here, because explanations belong to the
    // information group of the system that shows them.
    const QList<std::tuple<int, const char *, Titulos>> genericas = {
        {9001,
         "P0100",
         {"Circuito do medidor de massa de ar", "Circuito del caudalímetro", "Mass air flow circuit"}},
        {9002, "P0171", {"Mistura pobre (banco 1)", "Mezcla pobre (banco 1)", "System too lean (bank 1)"}},
        {9003, "P0172", {"Mistura rica (banco 1)", "Mezcla rica (banco 1)", "System too rich (bank 1)"}},
        {9004,
         "P0300",
         {"Falha de combustão aleatória", "Fallo de combustión aleatorio", "Random misfire detected"}},
        {9005,
         "P0420",
         {"Eficiência do catalisador abaixo do limite", "Eficiencia del catalizador bajo el umbral",
          "Catalyst efficiency below threshold"}},
        {9006, "P0562", {"Tensão do sistema baixa", "Tensión del sistema baja", "System voltage low"}},
        {9007, "P0563", {"Tensão do sistema alta", "Tensión del sistema alta", "System voltage high"}},
        {9008,
         "U0100",
         {"Sem comunicação com a unidade do motor", "Sin comunicación con la unidad del motor",
          "Lost communication with ECM"}},
    };
    for (const auto &[scanner, pc, titulos] : genericas)
        falha(c, GENERICAS, scanner, pc, titulos);
}

void falhasOutras(Conteudo &c)
{
    // ABS: titles in Portuguese and Spanish only, so an English list is empty.
    const QList<std::tuple<int, const char *, Titulos>> abs = {
        {201, "C0035", {"Sensor de roda dianteira esquerda", "Sensor de rueda delantera izquierda", ""}},
        {202, "C0040", {"Sensor de roda dianteira direita", "Sensor de rueda delantera derecha", ""}},
        {203, "C0045", {"Sensor de roda traseira esquerda", "Sensor de rueda trasera izquierda", ""}},
        {204, "C0050", {"Sensor de roda traseira direita", "Sensor de rueda trasera derecha", ""}},
        {205, "C0110", {"Motor da bomba hidráulica", "Motor de la bomba hidráulica", ""}},
        {206, "C0121", {"Relé das válvulas", "Relé de las válvulas", ""}},
    };
    // The English title in the list is an empty text that is never written, since falha is told to
    // leave that language out. All six faults get an explanation.
    for (const auto &[scanner, pc, titulos] : abs) {
        falha(c, abs_::FALHAS, scanner, pc, titulos, false);
        // Codes 201 to 204 are the four wheel sensors and share one drawing; 205 and 206 share the
        // other. The drawing is made once, with the title of the first fault that names it.
        explicacao(
            c, abs_::INFO, scanner,
            QStringLiteral("%1.¤Meça a resistência entre os terminais do componente e compare com o valor "
                           "especificado.")
                .arg(QString::fromUtf8(titulos.pt)),
            scanner <= 204 ? QStringLiteral("sensor_roda.swf") : QStringLiteral("modulador.swf"),
            QString::fromUtf8(titulos.pt));
    }

    falha(c, airbag::FALHAS, 301, "B0001",
          {"Ignitor do motorista: resistência alta", "Iniciador del conductor: resistencia alta",
           "Driver squib resistance high"});
    falha(c, airbag::FALHAS, 302, "B0002",
          {"Ignitor do motorista: resistência baixa", "Iniciador del conductor: resistencia baja",
           "Driver squib resistance low"});
    falha(c, airbag::FALHAS, 303, "B0010",
          {"Ignitor do passageiro: circuito aberto", "Iniciador del pasajero: circuito abierto",
           "Passenger squib open"});
    // One of the three airbag faults is explained; 302 and 303 stay in the list without an
    // explanation.
    explicacao(c, airbag::INFO, 301,
               QStringLiteral("ATENÇÃO: desligue a bateria e aguarde 1 minuto antes de desconectar o módulo.¤"
                              "Nunca meça a resistência do ignitor com o multímetro."),
               QStringLiteral("airbag.swf"), QStringLiteral("Ignitor do motorista"));

    falha(c, flex::FALHAS, 601, "P0101",
          {"Medidor de massa de ar: sinal fora da faixa", "Caudalímetro: señal fuera de rango",
           "MAF sensor range"});
    falha(c, flex::FALHAS, 602, "P0128",
          {"Temperatura do motor abaixo da de trabalho", "Temperatura del motor por debajo de la de trabajo",
           "Coolant below thermostat temperature"});
    falha(c, flex::FALHAS, 603, "P0178",
          {"Sensor de composição do combustível: sinal baixo",
           "Sensor de composición del combustible: señal baja", "Flex fuel sensor low"});
    falha(c, flex::FALHAS, 604, "P0179",
          {"Sensor de composição do combustível: sinal alto",
           "Sensor de composición del combustible: señal alta", "Flex fuel sensor high"});
    falha(c, flex::FALHAS, 605, "P0520",
          {"Sensor de pressão do óleo: circuito", "Sensor de presión de aceite: circuito",
           "Oil pressure sensor circuit"});
    falha(c, flex::FALHAS, 606, "P1614",
          {"Partida a frio: reservatório vazio", "Arranque en frío: depósito vacío",
           "Cold start reservoir empty"});
    // Three of the six faults share a text and a drawing, so 602, 605 and 606 remain unexplained.
    // The code is the one thing that differs between the three rows.
    for (int scanner : {601, 603, 604})
        explicacao(
            c, flex::INFO, scanner,
            QStringLiteral("Verifique o conector do sensor e a alimentação de 12 V.¤Com o motor em marcha "
                           "lenta o sinal deve oscilar."),
            QStringLiteral("flex_sensor.swf"), QStringLiteral("Sensor do sistema flex"));
    // The generic faults are explained in this system's own info group.
    explicacao(c, flex::INFO, 9002,
               QStringLiteral(
                   "Mistura pobre: procure entrada falsa de ar, pressão de combustível baixa ou injetores "
                   "obstruídos."),
               QStringLiteral("mistura.swf"), QStringLiteral("Mistura pobre"));

    falha(c, semnome::FALHAS, 801, "B1201",
          {"Antena do imobilizador", "Antena del inmovilizador", "Immobiliser antenna"});
    falha(c, semnome::FALHAS, 802, "B1202",
          {"Chave não reconhecida", "Llave no reconocida", "Key not recognised"});
    // Text without a drawing, for the first of the two faults; the title is empty too, as it would
    // serve only for the drawing.
    explicacao(c, semnome::INFO, 801, QStringLiteral("Verifique a antena em volta do cilindro da ignição."),
               QString(), QString());

    // Cooling: explanations without a fault group (the fault button stays disabled).
    explicacao(c, arrefecimento::INFO, 1001, QStringLiteral("Eletroventilador: circuito aberto."),
               QStringLiteral("ventoinha.swf"), QStringLiteral("Eletroventilador"));

    // P0201 occurs here as well as in the injection group. That is no clash, because the group and
    // the scanner code tell the rows apart: 1203 here, 127 there.
    const QList<std::tuple<int, const char *, Titulos>> dieselFalhas = {
        {1201,
         "P0087",
         {"Pressão do rail muito baixa", "Presión del rail demasiado baja", "Fuel rail pressure too low"}},
        {1202,
         "P0088",
         {"Pressão do rail muito alta", "Presión del rail demasiado alta", "Fuel rail pressure too high"}},
        {1203,
         "P0201",
         {"Injetor do cilindro 1: circuito", "Inyector del cilindro 1: circuito",
          "Cylinder 1 injector circuit"}},
        {1204, "P0234", {"Sobrepressão do turbo", "Sobrepresión del turbo", "Turbocharger overboost"}},
        {1205,
         "P0380",
         {"Velas aquecedoras: circuito", "Bujías de precalentamiento: circuito", "Glow plug circuit"}},
        {1206, "P0400", {"Válvula EGR: fluxo", "Válvula EGR: caudal", "EGR flow"}},
        {1207,
         "P2002",
         {"Filtro de partículas: eficiência baixa", "Filtro de partículas: eficiencia baja",
          "Particulate filter efficiency low"}},
        {1208,
         "P0670",
         {"Módulo das velas aquecedoras", "Módulo de las bujías de precalentamiento", "Glow plug module"}},
    };
    for (const auto &[scanner, pc, titulos] : dieselFalhas) {
        falha(c, diesel::FALHAS, scanner, pc, titulos);
        // Codes 1201 and 1202, the two about rail pressure, share rail.swf, and the other six
        // share diesel.swf.
        explicacao(
            c, diesel::INFO, scanner,
            QStringLiteral("%1.¤Motor diesel: antes de abrir o circuito de alta pressão, aguarde 30 s com o "
                           "motor desligado.")
                .arg(QString::fromUtf8(titulos.pt)),
            scanner <= 1202 ? QStringLiteral("rail.swf") : QStringLiteral("diesel.swf"),
            QString::fromUtf8(titulos.pt));
    }

    falha(c, painel::FALHAS, 1601, "U0155",
          {"Sem comunicação com o painel", "Sin comunicación con el cuadro",
           "Lost communication with cluster"});
    falha(c, painel::FALHAS, 1602, "B1300",
          {"Indicador de combustível", "Indicador de combustible", "Fuel gauge"});
    // Seen by both pairs of system 700. Fault 1602 has no explanation, so the two faults of this
    // list show both states.
    explicacao(c, painel::INFO, 1601,
               QStringLiteral("Verifique a rede CAN entre o painel e a unidade do motor."),
               QStringLiteral("rede_can.swf"), QStringLiteral("Rede CAN"));

    falha(c, imobilizador::FALHAS, 1801, "B1600",
          {"Transponder não reconhecido", "Transpondedor no reconocido", "Transponder not recognised"});
    // The drawing and the title are empty, so the group has a row and no folder content.
    explicacao(c, imobilizador::INFO, 1801,
               QStringLiteral("Reprograme as chaves com a senha do proprietário."), QString(), QString());
}

// ---------------------------------------------------------------------------------------------
// Symptoms, checks, terminals.

void sintomas(Conteudo &c)
{
    // Symptoms are found by group alone and have no code. This group is number 25 and belongs to
    // the five pairs of the injection system.
    const int g = injecao::SINT;
    c.linha("SINTOMAS", {g, "Motor não pega",
                         "Verifique:¤1. a pressão de combustível (3,0 bar);¤2. o sinal do sensor de rotação "
                         "durante a partida;¤3. a centelha nas velas."});
    c.linha(
        "SINTOMAS",
        {g, "Marcha lenta irregular",
         "Limpe o corpo de borboleta e faça a adaptação da marcha lenta.¤Procure entradas falsas de ar."});
    c.linha("SINTOMAS",
            {g, "Consumo elevado", "Verifique o sensor de temperatura do motor e a sonda lambda."});
    c.linha("SINTOMAS", {g, "Falta de potência", ""}); // empty text: the pane keeps the previous one
    // Follows the symptom with an empty text, so that an absent value and an empty one can be
    // compared in the same list.
    c.linha("SINTOMAS", {g, "Luz de injeção acesa", NULO});
    c.linha("SINTOMAS", {g, "Motor morre ao desacelerar",
                         "Verifique a válvula de marcha lenta e o sensor de posição da borboleta."});

    c.linha("SINTOMAS", {flex::SINT, "Partida difícil com etanol",
                         "Verifique o reservatório de partida a frio e a sua bomba."});
    c.linha("SINTOMAS", {flex::SINT, "Motor falha após abastecer",
                         "Aguarde a adaptação da mistura: rode 5 km com o motor aquecido."});

    c.linha("SINTOMAS",
            {semnome::SINT, "Motor corta após 2 segundos", "O imobilizador não reconheceu a chave."});
    c.linha("SINTOMAS", {arrefecimento::SINT, "Superaquecimento",
                         "Verifique o eletroventilador, o termostato e o nível do líquido."});
    c.linha("SINTOMAS",
            {diesel::SINT, "Fumaça preta", "Verifique o filtro de ar, a pressão do turbo e os injetores."});
    c.linha("SINTOMAS",
            {diesel::SINT, "Fumaça branca na partida", "Verifique as velas aquecedoras e o seu módulo."});
    // abs_::SINT has no rows: the button is enabled and the list opens empty.
}

// The list of signals belongs to the check and goes to a table of its own, joined by group and
// code. The optional cells are Valor, as some hold no value and others an empty text.
struct Verificacao {
    int codigo;
    const char *titulo;
    Valor texto, imagem, video, textoVideo;
    QList<std::pair<const char *, const char *>> sinais; // text, file
};

// Takes two groups because the files lie in two places: diagrams and videos in the folder of the
// check's own group, signals in the folder of the system's terminal group. The signal rows
// themselves carry the check's group.
void verificacoes(Conteudo &c, int grupo, int grupoSinais, const QList<Verificacao> &lista)
{
    for (const Verificacao &v : lista) {
        c.linha("VERIFICACOES", {grupo, v.codigo, v.titulo, v.texto, v.imagem, v.video, v.textoVideo});
        const QString titulo = QString::fromUtf8(v.titulo);
        // get_if gives a null pointer for a cell that holds no text, and arquivo turns away an
        // empty name, so both ways of leaving a picture out end without a request.
        if (const auto *imagem = std::get_if<QString>(&v.imagem))
            c.arquivo(PastaConteudo::Verificacoes, grupo, *imagem, midia::Tipo::DiagramaVerificacao, titulo);
        // The check's code serves as the variant of its video, so videos of different checks ask
        // for different variants.
        if (const auto *video = std::get_if<QString>(&v.video))
            c.arquivo(PastaConteudo::Verificacoes, grupo, *video, midia::Tipo::Video, titulo, v.codigo);
        // Counts within one check. With the code times ten, the three signals of check 1 get the
        // variants 10, 11 and 12, and check 2 starts at 20; from eleven signals on, the numbers of
        // two neighbours would meet.
        int n = 0;
        for (const auto &[texto, arquivo] : v.sinais) {
            c.linha("VERIFICACOES_SINAIS", {grupo, v.codigo, texto, arquivo});
            // The counter also moves on for a name that arquivo rejects, so a rejected signal does
            // not shift the variants of those after it.
            c.arquivo(PastaConteudo::SinaisVerificacoes, grupoSinais, QString::fromUtf8(arquivo),
                      midia::Tipo::Sinal, QString::fromUtf8(texto), v.codigo * 10 + n++);
        }
    }
}

void verificacoesTodas(Conteudo &c)
{
    // The known faults name check 6 with groups 27 and 26 and repeat its signal name letter by
    // letter. Its code, both groups and that name have to stay in step with falhasConhecidas.
    verificacoes(
        c, injecao::VERIF, injecao::TERM,
        {
            {1,
             "Alimentação da unidade de comando",
             "Com a ignição ligada, meça a tensão entre os terminais 1 e 24 da unidade de comando: 11,5 a 14 "
             "V.¤"
             "Com o motor em funcionamento: 13,5 a 14,5 V.",
             "alimentacao.swf",
             "video_alimentacao.swf",
             "Medição da alimentação com o multímetro.",
             {{"Terminal 1: alimentação pós-chave", "sinal_alimentacao.swf"},
              {"Terminal 24: massa", "sinal_massa.swf"},
              {"Terminal 37: relé principal", "sinal_rele.swf"}}},
            {2,
             "Sinal do sensor de rotação",
             "Com o osciloscópio nos terminais 7 e 8, dê partida: o sinal deve ser senoidal com uma falha a "
             "cada volta.",
             "rotacao.swf",
             "",
             "",
             {{"Sinal do sensor de rotação na partida", "sinal_rotacao.swf"}}},
            {3,
             "Aterramentos",
             "Meça a queda de tensão entre o bloco do motor e o negativo da bateria: no máximo 0,2 V.",
             "aterramentos.swf",
             "video_aterramentos.swf",
             "Queda de tensão nos aterramentos.",
             {}},
            {4, "Circuito da bomba de combustível", "", "bomba.swf", NULO, NULO, {}}, // no text: no detail
            {5,
             "Resistência dos injetores",
             "Desconecte os injetores e meça a resistência de cada um: 12 a 16 ohms a 20 °C.",
             "",
             "video_injetores.swf",
             "Medição da resistência dos injetores.",
             {{"Pulso de injeção em marcha lenta", "sinal_injetor.swf"}}},
            // A file name that points outside its folder is treated as missing.
            {6,
             "Sinal da sonda lambda",
             "Com o motor aquecido o sinal deve oscilar entre 0,1 e 0,9 V.",
             "sonda.swf",
             "",
             "",
             {{"Sonda lambda (arquivo fora da pasta)", "../../00004/00024/sonda_pre.swf"}}},
        });
    // The second check has no signals, so the brake system shows a check with traces and one
    // without.
    verificacoes(c, abs_::VERIF, abs_::TERM,
                 {
                     {1,
                      "Sensores de roda",
                      "Gire a roda com a mão e observe o sinal de cada sensor.",
                      "sensores_roda.swf",
                      "",
                      "",
                      {{"Sensor dianteiro esquerdo", "sinal_roda_de.swf"},
                       {"Sensor dianteiro direito", "sinal_roda_dd.swf"}}},
                     {2,
                      "Modulador hidráulico",
                      "Acione a bomba pelo teste de atuadores e ouça o motor.",
                      "modulador.swf",
                      "",
                      "",
                      {}},
                 });
    // Passes 0 as the signal group because this system has no terminals. That holds as long as the
    // check has no signals; the first one added would need a real group for its file.
    verificacoes(c, airbag::VERIF, 0,
                 {
                     {1,
                      "Conector do volante",
                      "Verifique a trava amarela do conector sob o volante.",
                      "conector_airbag.swf",
                      "",
                      "",
                      {}},
                 });
    verificacoes(c, flex::VERIF, flex::TERM,
                 {
                     {1,
                      "Sensor de composição",
                      "Com etanol o sinal é de 50 a 150 Hz.",
                      "flex.swf",
                      "video_flex.swf",
                      "Leitura do sensor de composição.",
                      {{"Frequência com gasolina", "sinal_flex.swf"}}},
                 });
    // The second check has an empty video and no signals, leaving just text and diagram.
    verificacoes(
        c, diesel::VERIF, diesel::TERM,
        {
            {1,
             "Pressão do rail",
             "Compare a pressão lida com a especificada: 250 bar em marcha lenta.",
             "rail.swf",
             "video_rail.swf",
             "Leitura da pressão do rail.",
             {{"Sensor de pressão do rail", "sinal_rail.swf"}}},
            {2, "Velas aquecedoras", "Meça a corrente de cada vela: 8 a 12 A.", "velas.swf", "", "", {}},
        });
}

// The pin is text, because connectors mix forms such as 24, A3 and K01.
struct Terminal {
    const char *pino, *titulo;
    Valor texto, arquivo;
};

void terminais(Conteudo &c, int grupo, const QList<Terminal> &lista)
{
    // Counts rows, not files, and becomes the variant of the drawing. Pin 7 is the third row of
    // the injection list and asks for variant 2; a row without a file still takes a number.
    int n = 0;
    for (const Terminal &t : lista) {
        c.linha("TERMINAIS_SINAIS", {grupo, t.pino, t.titulo, t.texto, t.arquivo});
        // The brake system's ground pin holds no value here and is passed over. An empty name, as
        // on pin A3, gets through this test and is stopped in arquivo.
        const auto *arquivo = std::get_if<QString>(&t.arquivo);
        if (arquivo)
            c.arquivo(PastaConteudo::SinaisTerminais, grupo, *arquivo, midia::Tipo::Sinal,
                      QString::fromUtf8(t.titulo), n);
        ++n;
    }
}

// Inserting a row in the middle shifts the variants of the rows after it and so changes their
// drawings, besides the order on the screen.
void terminaisTodos(Conteudo &c)
{
    // No order is asked for: they come in the order they were written.
    terminais(c, injecao::TERM,
              {
                  {"1", "Alimentação pós-chave (15)", "Tensão da bateria com a ignição ligada.",
                   "t_alimentacao.swf"},
                  {"24", "Massa", "0 V; queda de no máximo 0,2 V.", "t_massa.swf"},
                  {"7", "Sensor de rotação (+)", "Sinal senoidal, de 1 V na partida a 30 V em alta rotação.",
                   "t_rotacao.swf"},
                  {"8", "Sensor de rotação (-)", "Referência do sensor de rotação.", "t_rotacao.swf"},
                  {"12", "Injetor 1", "Pulso de massa de 2,5 ms em marcha lenta.", "t_injetor.swf"},
                  {"A3", "Sensor de temperatura", "De 0,5 V (quente) a 4,5 V (frio).", ""},  // no trace
                  {"B10", "Sonda lambda", "Oscila entre 0,1 e 0,9 V.", "t_sonda_FALTA.swf"}, // file missing
                  {"30", "Linha K", "Comunicação com o equipamento de diagnóstico.", "t_linha_k.swf"},
              });
    terminais(c, abs_::TERM,
              {
                  {"1", "Alimentação da bomba", "Tensão da bateria.", "t_abs_bomba.swf"},
                  {"4", "Sensor dianteiro esquerdo", "Sinal alternado proporcional à velocidade.",
                   "t_abs_roda.swf"},
                  {"19", "Massa", "0 V.", NULO},
              });
    terminais(c, flex::TERM,
              {
                  {"2", "Sensor de composição", "Onda quadrada de 50 a 150 Hz.", "t_flex.swf"},
              });
    terminais(c, diesel::TERM,
              {
                  {"K01", "Alimentação", "24 V.", "t_diesel_alim.swf"},
                  {"K45", "Sensor de pressão do rail", "0,5 a 4,5 V.", "t_rail.swf"},
              });
    // Both lines of the bus name the same file. It is made once, from the request of the first
    // pin, so the drawing shows the title of pin 6.
    terminais(c, painel::TERM,
              {
                  {"6", "CAN alto", "2,5 a 3,5 V.", "t_can.swf"},
                  {"14", "CAN baixo", "1,5 a 2,5 V.", "t_can.swf"},
              });
}

// ---------------------------------------------------------------------------------------------
// Components and wiring diagrams.

struct Componente {
    // Kept as text so that the odd forms survive: blanks around the 1, an empty type, and a
    // letter. The rule for reading it is given where the components are listed.
    Valor tipo;
    const char *titulo;
    Valor texto, imagem, video, textoVideo, sinal, verif, textoVerif;
};

// Up to four files per component, all in the one folder of the group. Their names therefore have
// to differ between the kinds, hence prefixes such as video_ and sinal_; with equal names the
// builder would make just the first one, in the form of the first kind.
void componentes(Conteudo &c, int grupo, const QList<Componente> &lista)
{
    int n = 0;
    for (const Componente &k : lista) {
        c.linha("COMPONENTES", {grupo, k.tipo, k.titulo, k.texto, k.imagem, k.video, k.textoVideo, k.sinal,
                                k.verif, k.textoVerif});
        const QString titulo = QString::fromUtf8(k.titulo);
        // The four files of a component share its title and its number n as the variant and differ
        // in kind. A cell without text makes no request.
        const auto fazer = [&](const Valor &v, midia::Tipo tipo) {
            if (const auto *nome = std::get_if<QString>(&v))
                c.arquivo(PastaConteudo::Componentes, grupo, *nome, tipo, titulo, n);
        };
        // Fetched separately because the name decides the kind of file, which has to be known
        // before the request is made. A cell without text gives a null pointer, so the pointer is
        // tested before the name.
        const auto *imagem = std::get_if<QString>(&k.imagem);
        // A name that begins with "danificado" asks for a damaged film. The one such row,
        // danificado_map.swf, is the invalid film among the known faults, and the prefix is
        // compared with its exact case.
        fazer(k.imagem, imagem && imagem->startsWith(QLatin1String("danificado"))
                            ? midia::Tipo::Danificado
                            : midia::Tipo::FotoComponente);
        fazer(k.video, midia::Tipo::Video);
        fazer(k.sinal, midia::Tipo::Sinal);
        fazer(k.verif, midia::Tipo::VerifComponente);
        ++n;
    }
}

// The titles of the coolant sensor and the manifold pressure sensor are part of the keys in
// falhasConhecidas, together with group 22. A new wording here has to be copied there.
void componentesTodos(Conteudo &c)
{
    // TIPO_COMPONENTE: 1 actuator, 2 sensor, anything else other (after trimming).
    componentes(
        c, injecao::COMP,
        {
            {"1", "Injetor de combustível", "Válvula eletromagnética que pulveriza o combustível no coletor.",
             "injetor.swf", "video_injetor.swf", "Funcionamento do injetor.", "sinal_injetor.swf",
             "verif_injetor.swf", "Meça a resistência entre os terminais do injetor: 12 a 16 ohms."},
            {" 1 ", "Válvula de marcha lenta", "Motor de passo que controla o ar da marcha lenta.",
             "valvula.swf", "", "", "", "verif_valvula.swf", "Meça a resistência de cada bobina: 50 ohms."},
            {"2", "Sensor de rotação", "Sensor indutivo junto à roda fônica do virabrequim.", "rotacao.swf",
             "video_rotacao.swf", "Sinal do sensor de rotação na partida.", "sinal_rotacao.swf",
             "verif_rotacao.swf", "Resistência de 500 a 1000 ohms; folga de 0,5 a 1,5 mm."},
            {"2", "Sensor de temperatura do motor", "Termistor NTC no cabeçote.", "temperatura_FALTA.swf", "",
             "", "sinal_temperatura.swf", "verif_temperatura.swf", "A 20 °C: 2500 ohms; a 80 °C: 330 ohms."},
            {"2", "Sensor de pressão do coletor", "Sensor piezorresistivo ligado ao coletor de admissão.",
             "danificado_map.swf", "", "", "sinal_map.swf", "verif_map.swf",
             "Com a ignição ligada e o motor parado, o sinal deve ser de 4,0 a 4,5 V."},
            {"3", "Relé principal", "Alimenta a unidade de comando, os injetores e a bomba.", "rele.swf", "",
             "", "", "", ""},
            {"", "Chicote do motor", "Liga a unidade de comando aos sensores e atuadores.", "chicote.swf", "",
             "", "", "", ""},
            {"X", "Unidade de comando", "Controla a injeção e a ignição.", "unidade.swf", "video_unidade.swf",
             "Onde fica a unidade de comando.", "", "verif_unidade.swf",
             "Verifique a alimentação e os aterramentos."},
        });
    // The pair shows both extremes: a sensor with signal and test, and an actuator that has a
    // picture and nothing more.
    componentes(
        c, abs_::COMP,
        {
            {"2", "Sensor de roda", "Sensor indutivo em cada roda.", "sensor_roda.swf", "", "",
             "sinal_roda.swf", "verif_roda.swf", "Resistência de 1,0 a 1,5 kohm."},
            {"1", "Modulador hidráulico", "Válvulas e bomba do ABS.", "modulador.swf", "", "", "", "", ""},
        });
    componentes(c, flex::COMP,
                {
                    {"2", "Sensor de composição do combustível", "Mede o teor de etanol.", "flex.swf", "", "",
                     "sinal_flex.swf", "verif_flex.swf", "Onda quadrada de 50 a 150 Hz."},
                });
    componentes(c, semnome::COMP,
                {
                    {"2", "Antena do imobilizador", "Bobina em volta do cilindro da ignição.", "antena.swf",
                     "", "", "", "", ""},
                });
    // Has a video and a test picture but no signal, so this combination occurs too.
    componentes(c, arrefecimento::COMP,
                {
                    {"1", "Eletroventilador", "Ventoinha do radiador.", "ventoinha.swf",
                     "video_ventoinha.swf", "O eletroventilador ligando a 98 °C.", "", "verif_ventoinha.swf",
                     "Alimente o motor direto da bateria."},
                });
    componentes(c, diesel::COMP,
                {
                    {"1", "Injetor piezoelétrico", "Injetor de alta pressão.", "injetor_diesel.swf", "", "",
                     "", "verif_injetor_diesel.swf", "Meça o retorno de cada injetor."},
                    {"2", "Sensor de pressão do rail", "Sensor no rail comum.", "sensor_rail.swf", "", "",
                     "sinal_rail.swf", "", ""},
                });
}

// The drawing's title is cut from the file name: esq_03_injecao.swf loses its ending, then
// everything up to the first underscore, and becomes "03 injecao". A name without an underscore
// would leave the title without that part.
void esquemas(Conteudo &c, int grupo, const QStringList &arquivos)
{
    for (const QString &arquivo : arquivos) {
        c.linha("ESQUEMA_ELETRICO", {grupo, arquivo});
        // The position in the list is the variant. It is looked up by name, so a name given twice
        // would yield the first position both times.
        c.arquivo(PastaConteudo::EsquemasEletricos, grupo, arquivo, midia::Tipo::EsquemaEletrico,
                  QStringLiteral("Esquema elétrico ") +
                      arquivo.section('.', 0, 0).section('_', 1).replace('_', ' '),
                  int(arquivos.indexOf(arquivo)));
    }
}

// The middle name in sort order, esq_02_ignicao.swf, has a row but no file, so the gap falls
// between two diagrams that can be shown.
void esquemasTodos(Conteudo &c)
{
    // Written out of order: the loader orders them by name. The second one is missing.
    esquemas(c, injecao::EE, {"esq_03_injecao.swf", "esq_01_alimentacao.swf", "esq_02_ignicao.swf"});
    esquemas(c, abs_::EE, {"esq_abs.swf"});
    esquemas(c, flex::EE, {"esq_flex_1.swf", "esq_flex_2.swf"});
    esquemas(c, diesel::EE, {"esq_diesel.swf"});
}

// ---------------------------------------------------------------------------------------------
// Test modes.

void modosDeTeste(Conteudo &c)
{
    // Adjustments; number 3 has no Portuguese title and drops out of the list.
    for (int a : {1, 2, 3})
        c.linha("ASSOCIACAO_GRUPO_AJUSTES", {injecao::AJU, a});
    // Titles are stored by the adjustment's code, without the group, so a code means the same in
    // every group. That is why the diesel group continues with 4 instead of starting again at 1.
    // Number 1 has all three languages, number 2 Portuguese alone.
    c.linha("TRADUCAO_AJUSTES", {1, PT, "Adaptação do corpo de borboleta"});
    c.linha("TRADUCAO_AJUSTES", {1, ES, "Adaptación del cuerpo de mariposa"});
    c.linha("TRADUCAO_AJUSTES", {1, EN, "Throttle body adaptation"});
    c.linha("TRADUCAO_AJUSTES", {2, PT, "Zerar a adaptação da marcha lenta"});
    c.linha("TRADUCAO_AJUSTES", {3, ES, "Codificación de inyectores"});
    c.linha("TRADUCAO_AJUSTES", {3, EN, "Injector coding"});
    c.linha("ASSOCIACAO_GRUPO_AJUSTES", {diesel::AJU, 4});
    c.linha("TRADUCAO_AJUSTES", {4, PT, "Regeneração do filtro de partículas"});

    // Actuators; one title keeps its leading blanks (written untrimmed).
    for (int a : {1, 2, 3, 4, 5})
        c.linha("ASSOCIACAO_GRUPO_ATUADORES", {injecao::ATU, a});
    // Codes run through the systems here as well: 1 to 5 for injection, 6 for flex and 7 for
    // diesel. Number 5 is in the group but has no Portuguese title.
    c.linha("TRADUCAO_ATUADORES", {1, PT, "Bomba de combustível"});
    c.linha("TRADUCAO_ATUADORES", {2, PT, "Injetor do cilindro 1"});
    c.linha("TRADUCAO_ATUADORES", {3, PT, "Eletroventilador"});
    c.linha("TRADUCAO_ATUADORES", {4, PT, "  Lâmpada de anomalia"});
    c.linha("TRADUCAO_ATUADORES", {5, EN, "Canister purge valve"}); // no Portuguese title
    c.linha("ASSOCIACAO_GRUPO_ATUADORES", {flex::ATU, 6});
    c.linha("TRADUCAO_ATUADORES", {6, PT, "Bomba de partida a frio"});
    c.linha("ASSOCIACAO_GRUPO_ATUADORES", {diesel::ATU, 7});
    c.linha("TRADUCAO_ATUADORES", {7, PT, "Relé das velas aquecedoras"});

    // Units: 6 is only blanks, which counts as none.
    const QList<std::pair<int, const char *>> unidades = {{1, "rpm"}, {2, "°C"}, {3, "V"},   {4, "kPa"},
                                                          {5, "%"},   {6, "  "}, {7, " ° "}, {8, "bar"}};
    // The units are written with their blanks as they stand, so that the trimming is left to the
    // reader of the table.
    for (const auto &[codigo, titulo] : unidades)
        c.linha("TRADUCAO_UNIDADES", {codigo, PT, titulo});
    // The one English unit, so a reader that ignores the language would find two titles for unit
    // 1.
    c.linha("TRADUCAO_UNIDADES", {1, EN, "rpm"});

    // Parameters: title (Portuguese, may be absent), unit (0: no unit row).
    const QList<std::tuple<int, Valor, int>> parametros = {
        {1, "Rotação do motor", 1},      {2, "Temperatura do motor", 2},
        {3, "  Tensão da bateria  ", 3},                           // trimmed when shown
        {4, "Pressão do coletor", 4},    {5, "Carga do motor", 6}, // blank unit
        {6, "Estado do compressor", 0},                            // no unit
        {7, "Avanço da ignição", 7},     {8, NULO, 5},             // no Portuguese title
        {9, "Pressão do rail", 8},
    };
    // The titles and units are global, one set for all systems; which parameters a system shows is
    // decided by the group tables below.
    for (const auto &[codigo, titulo, unidade] : parametros) {
        // A parameter without a title gets no row at all, rather than a row with an empty cell.
        // Number 8 is the case: it still gets its unit, and its English title follows after the
        // loop.
        if (!valorNulo(titulo))
            c.linha("TRADUCAO_PARAMETRO", {codigo, PT, titulo});
        // Zero is a sign used in this list alone and is not stored: parameter 6 ends up without a
        // unit row. Parameter 5 differs, having a row that leads to the blank unit 6.
        if (unidade)
            c.linha("UNIDADE_DOS_PARAMETROS", {codigo, unidade});
    }
    c.linha("TRADUCAO_PARAMETRO", {8, EN, "Purge duty cycle"});

    // Graphed parameters with limits (declared FLOAT: shown with two decimals).
    const QList<std::tuple<int, int, Valor, Valor>> graficos = {
        {injecao::VG, 1, 0.0, 8000.0}, {injecao::VG, 2, -40.0, 150.0}, {injecao::VG, 3, 0.5, 16.0},
        {injecao::VG, 4, 10.0, 105.0}, {injecao::VG, 8, 0.0, 100.0},   {injecao::VG, 6, NULO, 1.0},
        {diesel::VG, 1, 0.0, 5000.0},  {diesel::VG, 9, 0.0, 1800.0},
    };
    // Independent of the parameter lists that follow: group 29 graphs parameters 4 and 8, which
    // list 28 lacks, while list 28 has 5 and 7 without a graph. Parameter 6 has an upper limit and
    // no lower one.
    for (const auto &[grupo, parametro, inferior, superior] : graficos)
        c.linha("VISUALGRAPH", {grupo, parametro, inferior, superior});

    for (int p : {1, 2, 3, 5, 6, 7})
        c.linha("PARAMETROS_POR_GRUPO", {injecao::PARAM, p});
    // Parameter 8 has no Portuguese title, so this system's list includes an entry that exists in
    // English alone.
    for (int p : {1, 2, 8})
        c.linha("PARAMETROS_POR_GRUPO", {flex::PARAM, p});
    for (int p : {1, 2, 9})
        c.linha("PARAMETROS_POR_GRUPO", {diesel::PARAM, p});
}

// ---------------------------------------------------------------------------------------------
// Adapters.

void adaptadores(Conteudo &c)
{
    // codigo_adaptador, nome_adaptador_v3, arquivo_adaptador_v3, programacao_v3
    c.linha("adaptadores", {10, "Cabo OBD sem programação", "cabo_obd.png", ""}); // empty code
    // Numbers 11 and 12 share the programming code P01 with different pictures, which is what the
    // lists of several adapters below make use of. The picture names must match those that
    // gravarFiguras writes under adaptadores/.
    c.linha("adaptadores", {11, "Cabo 16 pinos A", "cabo_16a.png", "P01"});
    c.linha("adaptadores", {12, "Cabo 16 pinos B", "cabo_16b.png", "P01"});
    c.linha("adaptadores", {13, "Cabo 3 pinos", "cabo_3p.png", "P02"});
    c.linha("adaptadores", {14, "Cabo genérico", "", "P03"}); // no picture: obd.png
    // The file is written as cabo_20p.png, so the name in this row finds it only after the blanks
    // have been trimmed; the same goes for the code P04.
    c.linha("adaptadores", {15, "Cabo 20 pinos", " cabo_20p.png ", " P04 "});
    c.linha("adaptadores", {16, "Cabo 38 pinos", "cabo_38p.png", "P05"}); // larger than the panel
    c.linha("adaptadores", {76, "Cabo do painel", "cabo_painel.png", "P76"});

    // codigo_modelo, codigo_sistema, programacao, in the order the panels are built.
    const QList<std::tuple<int, int, QList<int>>> programacoes = {
        {101, 1, {10, 11, 12, 13, 99, 14, 16}}, // 99 has no adapter row
        {101, 2, {13}},
        {101, 3, {11}},
        {103, 1, {11}},
        {104, 6, {11, 13, 12}}, // P01, P02, P01: three panels
        {201, 7, {14}},
        {201, 8, {13}},
        {201, 700, {15}},
        {202, 1, {11, 13}},
        {202, 700, {76}}, // 76 again at the end, as for every system 700
        {501, 1, {11}},
        {501, 11, {14}},
        {601, 9, {15, 16}},
        {602, 10, {15}},
    };
    // Rows are inserted in the order of each list and that order carries meaning, so the lists
    // must not be sorted: in 11, 13, 12 the two P01 adapters are kept apart by a P02. Pairs absent
    // from the list, such as model 101 with system 4, have no adapter rows.
    for (const auto &[modelo, sistema, codigos] : programacoes)
        for (int codigo : codigos)
            c.linha("programacao_modelo_sistema", {modelo, sistema, codigo});
}
} // namespace

// Consulted twice: Conteudo::arquivo holds these requests back, and the builder deletes files left
// from an earlier installation. A new entry also needs a row that names the file and an entry in
// falhasConhecidas, or the checker reports it as a new fault.
QStringList arquivosAusentes()
{
    return {pasta(PastaConteudo::EsquemasEletricos, injecao::EE) + "esq_02_ignicao.swf",
            pasta(PastaConteudo::Componentes, injecao::COMP) + "temperatura_FALTA.swf",
            pasta(PastaConteudo::SinaisTerminais, injecao::TERM) + "t_sonda_FALTA.swf"};
}

// The checker matches by kind, table, key and file, so these four must be exactly what it would
// report; the detail takes no part and stays empty. The keys are literal text and do not follow a
// change in the rows above.
std::vector<Achado> falhasConhecidas()
{
    // The same text as the signal of check 6, given without a folder in front because the name is
    // not a simple one.
    const QString sinalSonda = "../../00004/00024/sonda_pre.swf";
    // Spelled as the row has it, in capitals, although the file on disk is in lower case. The
    // explanations 103 and 104 both name it, so it appears in two entries.
    const QString faseSwf = pasta(PastaConteudo::DiagramasFalhas, injecao::INFO) + "SENSOR_FASE.SWF";
    // The system is fixed at 2, since the empty symptom group belongs to the brake system. For
    // model 101 the key reads "CODIGO_MODELO 101, CODIGO_SISTEMA 2, ID_GRUPO_SINTOMAS".
    const auto grupo = [](int modelo, const char *coluna) {
        return QStringLiteral("CODIGO_MODELO %1, CODIGO_SISTEMA 2, %2").arg(modelo).arg(coluna);
    };
    // Nine entries. The first three are the files of arquivosAusentes, each with the row that
    // names it; the keys spell out columns and values in the checker's own form.
    return {
        {TipoAchado::ArquivoAusente,
         "COMPONENTES",
         "ID_GRUPO_COMPONENTES 22, TITULO_COMPONENTE Sensor de temperatura do motor, "
         "ARQUIVO_IMAGEM_COMPONENTE",
         pasta(PastaConteudo::Componentes, injecao::COMP) + "temperatura_FALTA.swf",
         {}},
        {TipoAchado::ArquivoAusente,
         "ESQUEMA_ELETRICO",
         "CODIGO_GRUPO 23, ARQUIVO_ESQ_ELETRICO",
         pasta(PastaConteudo::EsquemasEletricos, injecao::EE) + "esq_02_ignicao.swf",
         {}},
        {TipoAchado::ArquivoAusente,
         "TERMINAIS_SINAIS",
         "ID_GRUPO_TERMINAIS 26, CODIGO_TERMINAL B10, ARQUIVO_SINAL_TERMINAL",
         pasta(PastaConteudo::SinaisTerminais, injecao::TERM) + "t_sonda_FALTA.swf",
         {}},
        {TipoAchado::OutraCaixa,
         "INFO_FALHAS",
         "ID_GRUPO_INFO 24, CODIGO_FALHA_SCANNER 103, ARQUIVO_FALHA",
         faseSwf,
         {}},
        {TipoAchado::OutraCaixa,
         "INFO_FALHAS",
         "ID_GRUPO_INFO 24, CODIGO_FALHA_SCANNER 104, ARQUIVO_FALHA",
         faseSwf,
         {}},
        {TipoAchado::NomeNaoSimples,
         "VERIFICACOES_SINAIS",
         "ID_GRUPO_VERIFICACOES 27, CODIGO_VERIFICACAO 6, id_grupo_terminais_sinais 26, "
         "ARQUIVO_SINAL_VERIFICACAO",
         sinalSonda,
         {}},
        {TipoAchado::FilmeInvalido,
         "COMPONENTES",
         "ID_GRUPO_COMPONENTES 22, TITULO_COMPONENTE Sensor de pressão do coletor, ARQUIVO_IMAGEM_COMPONENTE",
         pasta(PastaConteudo::Componentes, injecao::COMP) + "danificado_map.swf",
         {}},
        {TipoAchado::GrupoInexistente, "ASSOCIACAO_MODELO_GRUPOS", grupo(101, "ID_GRUPO_SINTOMAS"), {}, {}},
        {TipoAchado::GrupoInexistente, "ASSOCIACAO_MODELO_GRUPOS", grupo(401, "ID_GRUPO_SINTOMAS"), {}, {}},
    };
}

// One Conteudo serves all the functions, so the rows and requests come in the same order on every
// run. That keeps the output repeatable, and it decides which request wins when several name one
// file.
void escrever(EscritorBanco &banco, QList<midia::Pedido> &midias)
{
    Conteudo c(banco, midias);
    montadorasEModelos(c);
    pares(c);
    falhasInjecao(c);
    falhasGenericas(c);
    falhasOutras(c);
    sintomas(c);
    verificacoesTodas(c);
    terminaisTodos(c);
    componentesTodos(c);
    esquemasTodos(c);
    modosDeTeste(c);
    adaptadores(c);
}

// Relies on the rows of escrever: it uses automaker 10, the injection groups, the generic faults
// and adapters 11 to 13 without creating them. The builder therefore calls it second, on the same
// writer and list.
void escreverCarga(EscritorBanco &banco, QList<midia::Pedido> &midias)
{
    Conteudo c(banco, midias);
    const auto linha = [&](const char *tabela, std::initializer_list<Valor> valores) {
        banco.inserir(QString::fromLatin1(tabela), QList<Valor>(valores));
    };
    constexpr int kMontadoras = 50, kModelosPorMontadora = 40, kSistemas = 100, kSistemasPorModelo = 10;
    // First codes of the bulk ranges, clear of the small ones: automakers 1000 to 1049, models
    // 100000 to 101999 and systems 2000 to 2099. System 2999 below remains free for the large
    // case.
    constexpr int kMontadora0 = 1000, kModelo0 = 100000, kSistema0 = 2000;
    for (int m = 0; m < kMontadoras; ++m) {
        const int codigo = kMontadora0 + m;
        linha("MONTADORAS",
              {codigo, QStringLiteral("Marca de carga %1").arg(m + 1, 2, 10, QLatin1Char('0')), "S", "N"});
        // Without this entry for company 0 the bulk automakers would be released and still not be
        // offered.
        linha("assoc_empresa_montadora", {0, QString::number(codigo)});
    }
    // Every seventh system, from the first on, is diesel: fifteen of the hundred.
    for (int s = 0; s < kSistemas; ++s)
        linha("SISTEMAS",
              {kSistema0 + s, QStringLiteral("SISTEMA DE CARGA %1{C}").arg(s + 1, 3, 10, QLatin1Char('0')),
               "S", "N", s % 7 == 0 ? "D" : "O"});
    namespace i = injecao;
    for (int m = 0; m < kMontadoras; ++m) {
        for (int k = 0; k < kModelosPorMontadora; ++k) {
            // Numbers the models without gaps, 40 to an automaker: the last one, with m = 49 and k
            // = 39, gets 100000 + 1960 + 39 = 101999.
            const int modelo = kModelo0 + m * kModelosPorMontadora + k;
            linha("MODELOS",
                  {kMontadora0 + m, modelo, QStringLiteral("Modelo %1-%2").arg(m + 1).arg(k + 1), "S", "N"});
            // The step of 11 keeps a model's ten systems distinct, since 0, 11 and so on up to 99
            // all differ modulo 100. With m = 1 and k = 2 they start at 2013, go on with 2024 and
            // end, after wrapping round, at 2012. A step of 10 or 20 over more systems could
            // repeat a pair.
            for (int s = 0; s < kSistemasPorModelo; ++s) {
                // The pairs reuse the flagship's groups, so every option shows content.
                const int sistema = kSistema0 + (m * 7 + k * 3 + s * 11) % kSistemas;
                // The first year lies between 1990 and 2019. An end year is given for s = 0, 3, 6
                // and 9, as 2020 to 2029, so no range is reversed; the other pairs stay open.
                linha("ASSOCIACAO_MODELO_GRUPOS",
                      {modelo, sistema, QString::number(1990 + (k + s) % 30),
                       s % 3 ? Valor(QStringLiteral("--")) : Valor(QString::number(2020 + s)), i::CARAC,
                       i::COMP, i::EE, i::INFO, i::FALHAS, GENERICAS, i::SINT, i::TERM, i::VERIF, i::PARAM,
                       i::VG, i::ATU, i::AJU, "1-3", modelo % 10000});
                // Gives adapters 11, 12 and 13 in turn, all of which have a row and a picture.
                linha("programacao_modelo_sistema", {modelo, sistema, 11 + s % 3});
            }
        }
    }

    // One system with 10,000 faults (three languages, each with an explanation) and 1,000 checks.
    constexpr int kFalhasG = 9100, kInfoG = 9101, kVerifG = 9102, kTermG = 9103, kSistemaG = 2999,
                  kModeloG = 105;
    // Belongs to Aurora and takes the next number after its models 101 to 104, so it appears
    // beside the hand-written models.
    linha("MODELOS", {10, kModeloG, "Brisa Carga", "S", "N"});
    linha("SISTEMAS", {kSistemaG, "INJEÇÃO{CARGA}", "S", "N", "O"});
    // Information, faults, terminals and checks come from the large groups, and the remaining
    // options from the injection system. The size of the lists is thus measured where it counts,
    // while every button has content.
    linha("ASSOCIACAO_MODELO_GRUPOS",
          {kModeloG, kSistemaG, "2020", "--", i::CARAC, i::COMP, i::EE, kInfoG, kFalhasG, GENERICAS, i::SINT,
           kTermG, kVerifG, i::PARAM, i::VG, i::ATU, i::AJU, "1-3", 4999});
    // Five rows per fault, 50,000 in all: the fault, three titles and an explanation. Scanner
    // codes run from 20000 to 29999, away from the generic ones, and the fault codes from P0000 to
    // P9999.
    for (int f = 0; f < 10000; ++f) {
        const int scanner = 20000 + f;
        const QString pc = QStringLiteral("P%1").arg(f, 4, 10, QLatin1Char('0'));
        linha("falhas", {kFalhasG, scanner, pc});
        linha("traducao_falhas",
              {kFalhasG, scanner, PT, QStringLiteral("Sensor de carga %1: sinal implausível").arg(f)});
        linha("traducao_falhas",
              {kFalhasG, scanner, ES, QStringLiteral("Sensor de carga %1: señal no plausible").arg(f)});
        linha("traducao_falhas",
              {kFalhasG, scanner, EN, QStringLiteral("Load sensor %1: implausible signal").arg(f)});
        linha("INFO_FALHAS",
              {kInfoG, scanner, QStringLiteral("Explicação da falha %1.¤Verifique o chicote.").arg(pc),
               QStringLiteral("falha_%1.swf").arg(f % 50)});
        // The rows use f % 50 for the name, so the first fifty faults cover all the drawings;
        // request 50 would name falha_0.swf again.
        if (f < 50) // the rows share fifty diagrams
            c.arquivo(PastaConteudo::DiagramasFalhas, kInfoG, QStringLiteral("falha_%1.swf").arg(f),
                      midia::Tipo::DiagramaFalha, QStringLiteral("Falha de carga %1").arg(f), f);
    }
    // Checks are numbered from 1 while v starts at 0. The diagrams repeat after twenty checks, and
    // only even v names a video, so the videos are video_0, 2, 4, 6 and 8.
    for (int v = 0; v < 1000; ++v) {
        linha("VERIFICACOES",
              {kVerifG, v + 1, QStringLiteral("Verificação de carga %1").arg(v + 1, 4, 10, QLatin1Char('0')),
               QStringLiteral("Texto da verificação %1.").arg(v + 1), QStringLiteral("v_%1.swf").arg(v % 20),
               v % 2 ? Valor(QString()) : Valor(QStringLiteral("video_%1.swf").arg(v % 10)), "Vídeo."});
        // Gives zero to three signals in turn, 1,500 rows over the thousand checks. The names
        // restart at s_0 for each check, so three files are enough.
        for (int s = 0; s < v % 4; ++s)
            linha("VERIFICACOES_SINAIS",
                  {kVerifG, v + 1, QStringLiteral("Sinal %1").arg(s + 1), QStringLiteral("s_%1.swf").arg(s)});
        if (v < 20) {
            c.arquivo(PastaConteudo::Verificacoes, kVerifG, QStringLiteral("v_%1.swf").arg(v),
                      midia::Tipo::DiagramaVerificacao, QStringLiteral("Verificação de carga %1").arg(v), v);
            // The same condition as in the row, so no video is made that no row names. For v = 10
            // to 18 the names come round again with another variant, and the builder passes over
            // those repeats.
            if (v % 2 == 0)
                c.arquivo(PastaConteudo::Verificacoes, kVerifG, QStringLiteral("video_%1.swf").arg(v % 10),
                          midia::Tipo::Video, QStringLiteral("Vídeo de carga %1").arg(v % 10), v);
        }
        if (v < 3) // a check's signals lie in the terminal group of its system
            c.arquivo(PastaConteudo::SinaisVerificacoes, kTermG, QStringLiteral("s_%1.swf").arg(v),
                      midia::Tipo::Sinal, QStringLiteral("Sinal de carga %1").arg(v), v);
    }
    // Two hundred rows over ten drawings, t_0.swf to t_9.swf, which the loop after this one
    // requests. Changing the 10 in one place needs the same change in the other.
    for (int t = 0; t < 200; ++t)
        linha("TERMINAIS_SINAIS", {kTermG, QString::number(t + 1), QStringLiteral("Terminal %1").arg(t + 1),
                                   QStringLiteral("Sinal esperado no terminal %1.").arg(t + 1),
                                   QStringLiteral("t_%1.swf").arg(t % 10)});
    for (int t = 0; t < 10; ++t)
        c.arquivo(PastaConteudo::SinaisTerminais, kTermG, QStringLiteral("t_%1.swf").arg(t),
                  midia::Tipo::Sinal, QStringLiteral("Terminal de carga %1").arg(t), t);
}

// The text of the table that the builder writes beside the database. The codes listed, 10, 20, 50
// and 60, are exactly the automakers that are released and in company 0's list; a new visible
// automaker needs a line here to be found by its VIN.
QByteArray tabelaVin()
{
    // Aurora's identifier is that of the VIN the adapter simulator answers by default; Cometa (30)
    // is never offered, so it has none.
    return QByteArrayLiteral(
        "# Identificador mundial do fabricante (os três primeiros caracteres do VIN);\n"
        "# código da montadora (MONTADORAS.CODIGO_MONTADORA). Exemplos da demonstração.\n"
        "wmi;codigo_montadora\n"
        "9BW;10\n"
        "9BR;20\n"
        "VF9;50\n"
        "9BT;60\n");
}

} // namespace dados_demo
