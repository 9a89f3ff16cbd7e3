# Writes the schema file as a byte array into a C++ source (run with -DENTRADA= -DSAIDA=).
file(READ "${ENTRADA}" conteudo HEX)
string(LENGTH "${conteudo}" digitos)
math(EXPR tamanho "${digitos} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${conteudo}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE "${SAIDA}.tmp"
  "// Generated from data/schema.sql by the build.\n"
  "extern const unsigned char kiro_esquema_sql[] = {\n${bytes}0x00};\n"
  "extern const unsigned int kiro_esquema_sql_tamanho = ${tamanho};\n")
file(COPY_FILE "${SAIDA}.tmp" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.tmp")
