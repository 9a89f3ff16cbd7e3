'use strict';
const MARCA = '\u0001kiro\u0001';
function avisar(tipo, token, dado) {
  console.log(MARCA + tipo + '\u0001' + token + '\u0001' + (dado === undefined ? '' : String(dado)));
}

// An instance is built before its movie is known, so the folder it resolves relative names
// against is a fixed one, mapped here onto the folder of the movie it plays. It is deep enough
// for "../" in a name to keep its meaning.
const ProfundidadeBase = 16;
const PrefixoRelativo = '/relativo/';
const BASE_RELATIVA = 'kiro://app' + PrefixoRelativo +
  Array.from({ length: ProfundidadeBase }, (_, i) => '~' + i + '/').join('');
function resolverRelativo(url) {
  if (url.protocol !== 'kiro:' || !url.pathname.startsWith(PrefixoRelativo) || !atual) return url;
  const partes = url.pathname.slice(PrefixoRelativo.length).split('/');
  let fundo = 0;
  while (fundo < ProfundidadeBase && fundo < partes.length - 1 && partes[fundo] === '~' + fundo) fundo++;
  const relativo = '../'.repeat(ProfundidadeBase - fundo) + partes.slice(fundo).join('/') + url.search;
  return new URL(relativo, atual.url);
}

// The engine sees a movie as a local file, as the Flash control did: its own address and those
// of what it reads beside itself are file: addresses, so its sandbox is "localWithFile". Each is
// read through the program's scheme, which serves only the content folders; nothing else leaves
// the page.
const PrefixoArquivo = '/arquivo';
function enderecoLocal(servido) {
  return new URL('file://' + servido.pathname.slice(PrefixoArquivo.length) + servido.search);
}
function enderecoServido(local) {
  return new URL('kiro://app' + PrefixoArquivo + local.pathname + local.search);
}

function resposta(corpo, status, tipo, url) {
  const cabecalhos = new Headers();
  if (tipo) cabecalhos.set('Content-Type', tipo);
  if (corpo) cabecalhos.set('Content-Length', String(corpo.byteLength));
  const r = new Response((status === 204 || status === 304) ? null : corpo, { status: status, headers: cabecalhos });
  Object.defineProperty(r, 'url', { value: url });
  return r;
}

// The bytes handed over with the current movie, for the engine's one request of its url: asking
// the program goes through its main thread, which is busy drawing the player's window right
// after a show.
let entregue = null;
function bytesDe(base64) {
  const texto = atob(base64);
  const bytes = new Uint8Array(texto.length);
  for (let i = 0; i < texto.length; i++) bytes[i] = texto.charCodeAt(i);
  return bytes.buffer;
}

// This engine version cannot fetch() from a custom scheme; XMLHttpRequest can.
(function () {
  const fetchOriginal = window.fetch.bind(window);
  window.fetch = function (recurso, opcoes) {
    const texto = (typeof Request !== 'undefined' && recurso instanceof Request) ? recurso.url : String(recurso);
    const visto = resolverRelativo(new URL(texto, document.baseURI));
    const local = visto.protocol === 'file:' && visto.host === '';
    if (visto.protocol !== 'kiro:' && !local)
      return fetchOriginal(recurso, opcoes);
    const url = local ? enderecoServido(visto) : visto;
    if (entregue && entregue.url === visto.href) {
      const e = entregue;
      entregue = null;
      return Promise.resolve(resposta(e.corpo, 200, e.tipo, visto.href));
    }
    return new Promise((resolver, rejeitar) => {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', url.href);
      xhr.responseType = 'arraybuffer';
      xhr.onload = () => {
        const status = xhr.status >= 200 && xhr.status <= 599 ? xhr.status : 200;
        resolver(resposta(xhr.response, status, xhr.getResponseHeader('Content-Type'), visto.href));
      };
      xhr.onerror = () => rejeitar(new TypeError('Failed to fetch ' + visto.href));
      xhr.onabort = xhr.onerror;
      xhr.send();
    });
  };
})();

// The engine's sound refills itself from the end of each buffer it plays. Closing its context,
// as a destroyed instance does, ends the buffers still scheduled, and their handlers would build
// new ones on the closed context; the handlers go first.
(function () {
  const Contexto = window.AudioContext;
  if (!Contexto) return;
  const agendadas = new WeakMap();
  const criar = Contexto.prototype.createBufferSource;
  Contexto.prototype.createBufferSource = function () {
    const fonte = criar.apply(this, arguments);
    let fontes = agendadas.get(this);
    if (!fontes) agendadas.set(this, fontes = new Set());
    fontes.add(fonte);
    fonte.addEventListener('ended', () => fontes.delete(fonte));
    return fonte;
  };
  const fechar = Contexto.prototype.close;
  Contexto.prototype.close = function () {
    for (const fonte of agendadas.get(this) || []) fonte.onended = null;
    return fechar.apply(this, arguments);
  };
})();

// The first frame counts as drawn once the engine has drawn on its canvas (it runs the frame's
// scripts just before) and the browser has shown that.
let desenhos = 0;
(function () {
  const contar = (classe, nomes) => {
    if (!classe) return;
    for (const nome of nomes) {
      const original = classe.prototype[nome];
      if (typeof original !== 'function') continue;
      classe.prototype[nome] = function () {
        if (this.canvas && this.canvas.width > 0) desenhos++;
        return original.apply(this, arguments);
      };
    }
  };
  contar(window.CanvasRenderingContext2D, ['fillRect', 'clearRect', 'fill', 'drawImage']);
  contar(window.WebGLRenderingContext, ['clear', 'drawArrays', 'drawElements']);
  contar(window.WebGL2RenderingContext, ['clear', 'drawArrays', 'drawElements']);
})();

// The engine runs a frame only once a whole frame interval has passed since the movie started,
// while the Flash control ran the first one as soon as the movie was read. The clock the engine
// sees is moved on by one interval when a movie has been read; every later frame keeps the
// movie's own pace.
let avancoRelogio = 0;
(function () {
  const original = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (chamada) => original((t) => chamada(t + avancoRelogio));
})();
function adiantarPrimeiroQuadro(el) {
  const quadros = el.ruffle().metadata ? Number(el.ruffle().metadata.frameRate) : 0;
  if (quadros > 0 && isFinite(quadros)) avancoRelogio += 1000 / quadros;
}

const AJUSTES = {
  autoplay: 'on', splashScreen: false, unmuteOverlay: 'hidden',
  letterbox: 'off', scale: 'showAll', forceScale: false, quality: 'high', wmode: 'window',
  menu: true, contextMenu: 'on', allowFullscreen: false,
  allowNetworking: 'internal', openUrlMode: 'deny', allowScriptAccess: false, upgradeToHttps: false,
  socketProxy: [], fontSources: [], polyfills: false, warnOnUnsupportedContent: false,
  showSwfDownload: false, logLevel: 'error', publicPath: 'kiro://app/ruffle/', base: BASE_RELATIVA
};
// Where the GPU gives no WebGL (a software rasteriser, a virtual display), go straight to the
// canvas renderer instead of failing through the others at every load.
if (!WEBGL) AJUSTES.preferredRenderer = 'canvas';
// A page is hidden whenever it has no view (warming in the pool, between players) or its window
// is hidden. By default the engine then ticks from a worker and, once shown again, starts a
// second animation loop beside the one an instance built while hidden already has; the loop the
// engine does not know of still calls the instance after it is destroyed ("closure invoked
// recursively or after being dropped", and its sound builds nodes on a closed context). Paused
// while hidden, each instance keeps its one loop.
AJUSTES.backgroundExecutionMode = 'none';
window.RufflePlayer = { config: { polyfills: false, publicPath: AJUSTES.publicPath } };

let atual = null;
let escala = 1;

// Up to four times the view the element itself grows, so the engine draws sharp; beyond that
// the drawing is stretched rather than the canvas made huge.
function ajustarEscala(el, de = escala) {
  const tamanho = Math.min(de, 4);
  const resto = de / tamanho;
  el.style.width = (tamanho * 100) + '%';
  el.style.height = (tamanho * 100) + '%';
  el.style.left = ((1 - tamanho) * 50) + '%';
  el.style.top = ((1 - tamanho) * 50) + '%';
  el.style.transform = resto === 1 ? '' : 'scale(' + resto + ')';
}

// An instance destroyed at once still gets called by its sound (the engine's audio chain answers
// "closure invoked after being dropped" and builds nodes on a closed context): it is paused
// first, hidden, and removed once its sound has stopped. Removing it destroys it.
const saindo = new Set();
const PausaAntesDeRemoverMs = 250;
function retirar(el) {
  try { el.ruffle().suspend(); } catch (e) { /* not built yet */ }
  el.style.visibility = 'hidden';
  saindo.add(el);
  setTimeout(() => {
    el.remove();
    saindo.delete(el);
  }, PausaAntesDeRemoverMs);
}

function limpar() {
  entregue = null;
  if (!atual) return;
  atual.observador.disconnect();
  retirar(atual.el);
  atual = null;
}

function falhar(registro, motivo) {
  if (registro.falhou) return;
  registro.falhou = true;
  avisar('falha', registro.token, motivo);
  if (atual === registro) limpar();
}

// A movie the engine cannot run shows its error panel; the player stays empty instead.
function vigiar(registro) {
  const sombra = registro.el.shadowRoot;
  registro.observador = new MutationObserver(() => {
    if (sombra.getElementById('panic')) falhar(registro, 'panic');
  });
  if (sombra) registro.observador.observe(sombra, { childList: true, subtree: true });
}

function novoElemento(ajustes) {
  const el = window.RufflePlayer.newest().createPlayer();
  el.config = Object.assign({}, AJUSTES, ajustes);
  return el;
}

// Building an engine instance takes about as long as reading a movie and drawing its first
// frame, so the next one is built ahead while the player is idle (the engine's front end is
// patched to keep an instance built without a movie, paused). What the instance is built with
// (full screen allowed or not) must be what the movie asks; the rest is read at load.
let reserva = null;
function chaveReserva(ajustes) { return ajustes.allowFullscreen ? 'tela-cheia' : 'padrao'; }
let ultimosAjustes = {};
function prepararReserva() {
  if (reserva) return;
  const el = novoElemento(ultimosAjustes);
  el.style.visibility = 'hidden';
  ajustarEscala(el, 1);
  document.getElementById('palco').appendChild(el);
  const r = { el: el, chave: chaveReserva(ultimosAjustes) };
  r.pronta = el.ruffle().load({ kiroReservar: true, data: null }).then(() => {
    // Gone while it was being built, where nothing would ever destroy it.
    if (!el.isConnected) {
      document.body.appendChild(el);
      retirar(el);
    }
  }, () => {});
  reserva = r;
}
// The ready instance if it was built as the movie needs; one built otherwise goes.
function tomarReserva(ajustes) {
  const r = reserva;
  reserva = null;
  if (r && r.chave === chaveReserva(ajustes)) return r;
  if (r) {
    saindo.add(r.el);
    r.pronta.then(() => retirar(r.el));
  }
  return null;
}
const AtrasoReservaMs = 50;
let reservaAgendada = null;
function agendarReserva() {
  if (reservaAgendada !== null || reserva) return;
  reservaAgendada = setTimeout(() => { reservaAgendada = null; prepararReserva(); }, AtrasoReservaMs);
}
// A movie that came before its instance was begun builds its own; one built beside it would hold
// its first frame up. The next is built after that frame.
function desagendarReserva() {
  if (reservaAgendada === null) return;
  clearTimeout(reservaAgendada);
  reservaAgendada = null;
}

// While the player's window is hidden its page stays visible to the browser, so that a movie
// handed over meanwhile is read at once; the movie itself waits, as the engine makes it wait on
// a hidden page, and goes on as it was once the window is back.
let pausado = false;
let seguia = false; // the movie played when it was paused
function suspenderAtual(seguir) {
  seguia = seguir;
  atual.el.ruffle().suspend();
}
function kiroPausar(sim) {
  if (sim === pausado) return;
  pausado = sim;
  // A movie whose instance is still being built is paused once it is.
  if (!atual || !atual.construido) return;
  if (sim)
    suspenderAtual(!atual.el.ruffle().suspended);
  else if (seguia)
    atual.el.ruffle().resume();
}

function kiroCarregar(token, servido, variaveis, ajustes, entrega) {
  const url = enderecoLocal(new URL(servido)).href;
  limpar();
  desagendarReserva();
  escala = 1;
  ultimosAjustes = ajustes;
  pausado = entrega.pausado;
  if (entrega.dados)
    entregue = { url: url, corpo: bytesDe(entrega.dados), tipo: entrega.tipo };
  const pronta = tomarReserva(ajustes);
  const el = pronta ? pronta.el : novoElemento(ajustes);
  if (pronta) el.config = Object.assign({}, AJUSTES, ajustes); // what is read at load is the movie's
  const registro = { el: el, token: token, url: url, falhou: false, construido: false };
  vigiar(registro);
  ajustarEscala(el);
  el.style.visibility = '';
  if (!pronta) document.getElementById('palco').appendChild(el);
  atual = registro;
  const esperarDesenho = () => {
    if (atual !== registro) return;
    if (desenhos === 0) {
      requestAnimationFrame(esperarDesenho);
      return;
    }
    requestAnimationFrame(() => {
      if (atual !== registro) return;
      avisar('quadro', token);
      agendarReserva();
    });
  };
  el.addEventListener('loadedmetadata', () => {
    if (atual !== registro) return;
    avisar('carregado', token);
    adiantarPrimeiroQuadro(el);
    desenhos = 0; // what was drawn before is the empty stage
    requestAnimationFrame(esperarDesenho);
  });
  const parametros = {};
  for (const [nome, valor] of variaveis) parametros[nome] = valor;
  // A ready instance still being built is waited for: building another would take longer.
  (pronta ? pronta.pronta : Promise.resolve()).then(() => {
    if (atual !== registro) return undefined;
    return el.ruffle().load({ url: url, parameters: parametros }).then(() => {
    if (atual === registro) {
      el.ruffle().traceObserver = (m) => avisar('trace', token, m);
      registro.construido = true;
      if (pausado) suspenderAtual(true);
    } else if (el.isConnected) {
      // Cleared while the engine was still building it: it came up playing, and goes paused.
      el.ruffle().suspend();
    } else {
      // Already gone when it came up, where nothing would ever destroy it.
      document.body.appendChild(el);
      retirar(el);
    }
    });
  }).catch((e) => falhar(registro, String(e)));
  return instancias();
}

// The engine instances of movies the page holds: one per element, gone with it. The one built
// ahead for the next movie is not a movie's.
function instancias() {
  return document.querySelectorAll('ruffle-player').length - saindo.size - (reserva ? 1 : 0);
}

function kiroLimpar() { limpar(); escala = 1; agendarReserva(); return instancias(); }

function kiroZoom(novaEscala) {
  escala = novaEscala;
  if (atual) ajustarEscala(atual.el);
}

// True once the page has the focus and the movie holds it; the engine's focus may reach the page
// only after this is first called, so the caller asks again.
let querFoco = false;
function kiroFocar() {
  querFoco = true;
  if (!atual) return false;
  atual.el.focus({ preventScroll: true });
  return document.hasFocus() && document.activeElement === atual.el;
}
window.addEventListener('focus', () => { if (querFoco && atual) atual.el.focus({ preventScroll: true }); });
window.addEventListener('blur', () => { querFoco = false; });

// An empty movie run once compiles the engine, so the first real one does not wait for it.
const VAZIO = new Uint8Array([70, 87, 83, 10, 22, 0, 0, 0, 72, 1, 144, 0, 100, 0, 0, 12, 1, 0, 64, 0, 0, 0]);
function aquecer() {
  let avisado = false;
  // Called from inside the engine's own dispatch of the event: an instance destroyed there is
  // dropped while it still runs its frame (the page then logs "closure invoked recursively or
  // after being dropped", and its sound builds nodes on a closed context). It goes afterwards.
  const pronto = () => {
    if (avisado) return;
    avisado = true;
    setTimeout(() => {
      retirar(el);
      prepararReserva();
      avisar('pronta', 0);
    }, 0);
  };
  const el = novoElemento({});
  el.style.width = '16px';
  el.style.height = '16px';
  document.getElementById('palco').appendChild(el);
  el.addEventListener('loadedmetadata', pronto);
  el.ruffle().load({ data: VAZIO }).catch(pronto);
  setTimeout(pronto, 15000);
}
