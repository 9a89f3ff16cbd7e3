/*
 * Builds a test installation and expects it to report itself valid.
 */
#include <gtest/gtest.h>

#include "tests/TestSupport.h"

TEST(Instalacao, SchemaBuildsATestDatabase)
{
    InstalacaoTeste inst;
    EXPECT_TRUE(inst.valido());
}
