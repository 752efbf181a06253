"""Zibbo, split into the pieces his mood clips move (adapted from the lobby sprite
mascot/zibbo.svg: 400 x 460, his feet at y 442)."""

DEFS = """<radialGradient id="body" cx="34%" cy="26%" r="80%"><stop offset="0" stop-color="#c9aaff"/><stop offset="0.35" stop-color="#8d5ff2"/><stop offset="0.85" stop-color="#5530b8"/><stop offset="1" stop-color="#5530b8"/></radialGradient>
<radialGradient id="gold" cx="35%" cy="30%" r="75%"><stop offset="0" stop-color="#fff2a6"/><stop offset="0.45" stop-color="#ffc83d"/><stop offset="1" stop-color="#d9820c"/></radialGradient>
<radialGradient id="eye" cx="45%" cy="40%" r="60%"><stop offset="0" stop-color="#ffffff"/><stop offset="0.75" stop-color="#ffffff"/><stop offset="1" stop-color="#dcd6f2"/></radialGradient>
<radialGradient id="iris" cx="50%" cy="62%" r="60%"><stop offset="0" stop-color="#6a4fd8"/><stop offset="0.55" stop-color="#3a2590"/><stop offset="1" stop-color="#1a1240"/></radialGradient>
<radialGradient id="tum" cx="42%" cy="36%" r="66%"><stop offset="0" stop-color="#ffffff"/><stop offset="0.7" stop-color="#fff6e0"/><stop offset="1" stop-color="#f3dfb8"/></radialGradient>
<linearGradient id="pen" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#ff8cc2"/><stop offset="0.5" stop-color="#ff5fa2"/><stop offset="1" stop-color="#d2367f"/></linearGradient>
<linearGradient id="cap" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#fff2a6"/><stop offset="0.5" stop-color="#ffc83d"/><stop offset="1" stop-color="#d9820c"/></linearGradient>
<radialGradient id="ink" cx="38%" cy="30%" r="75%"><stop offset="0" stop-color="#ffb0d4"/><stop offset="0.5" stop-color="#ff5fa2"/><stop offset="1" stop-color="#c92f78"/></radialGradient>"""

BODY = [
    '<path d="M168,138 Q150,96 128,62" stroke="#1a1240" stroke-width="20" stroke-linecap="round" fill="none"/>',
    '<path d="M168,138 Q150,96 128,62" stroke="#8d5ff2" stroke-width="8" stroke-linecap="round" fill="none"/>',
    '<circle cx="128" cy="62" r="21" fill="url(#gold)" stroke="#1a1240" stroke-width="9"/>',
    '<path d="M114.1,60.8 A14,14 0 0 1 129.2,48.1 A98.3,98.3 0 0 0 114.1,60.8 Z" fill="#ffffff" fill-opacity="0.9"/>',
    '<path d="M232,138 Q250,96 272,62" stroke="#1a1240" stroke-width="20" stroke-linecap="round" fill="none"/>',
    '<path d="M232,138 Q250,96 272,62" stroke="#8d5ff2" stroke-width="8" stroke-linecap="round" fill="none"/>',
    '<circle cx="272" cy="62" r="21" fill="url(#gold)" stroke="#1a1240" stroke-width="9"/>',
    '<path d="M258.1,60.8 A14,14 0 0 1 273.2,48.1 A98.2,98.2 0 0 0 258.1,60.8 Z" fill="#ffffff" fill-opacity="0.9"/>',
    '<ellipse cx="148" cy="416" rx="46" ry="26" fill="url(#gold)" stroke="#1a1240" stroke-width="12"/>',
    '<ellipse cx="136" cy="406" rx="16" ry="6" fill="#ffffff" fill-opacity="0.6"/>',
    '<ellipse cx="252" cy="416" rx="46" ry="26" fill="url(#gold)" stroke="#1a1240" stroke-width="12"/>',
    '<ellipse cx="240" cy="406" rx="16" ry="6" fill="#ffffff" fill-opacity="0.6"/>',
    '<circle cx="200" cy="268" r="148" fill="url(#body)" stroke="#1a1240" stroke-width="12"/>',
    '<path d="M71.3,286.1 A130,130 0 0 1 173,140.8 A800.6,800.6 0 0 0 71.3,286.1 Z" fill="#ffffff" fill-opacity="0.7"/>',
    '<path d="M332,291.3 A134,134 0 0 1 176.7,400 A168.1,168.1 0 0 0 332,291.3 Z" fill="#ffffff" fill-opacity="0.14"/>',
    '<circle cx="200" cy="358" r="44" fill="url(#tum)" stroke="#5530b8" stroke-width="6"/>',
    '<path d="M198.2,335.7 Q200,332 201.8,335.7 L206.4,345 Q208.2,348.7 212.3,349.3 L222.6,350.8 Q226.6,351.3 223.7,354.2 L216.2,361.5 Q213.3,364.3 214,368.4 L215.8,378.6 Q216.5,382.7 212.8,380.7 L203.6,375.9 Q200,374 196.4,375.9 L187.2,380.7 Q183.5,382.7 184.2,378.6 L186,368.4 Q186.7,364.3 183.8,361.5 L176.3,354.2 Q173.4,351.3 177.4,350.8 L187.7,349.3 Q191.8,348.7 193.6,345 Z" fill="url(#gold)" stroke="#1a1240" stroke-width="5" stroke-linejoin="round"/>',
    '<ellipse cx="116" cy="272" rx="22" ry="13" fill="#ff5fa2" fill-opacity="0.6"/>',
    '<ellipse cx="284" cy="272" rx="22" ry="13" fill="#ff5fa2" fill-opacity="0.6"/>',
    '<g transform="translate(350,282) rotate(16)"><path d="M-30,-24 Q-30,-36 -18,-38 L18,-38 Q30,-36 30,-24 L30,40 Q30,58 0,58 Q-30,58 -30,40 Z" fill="url(#pen)" stroke="#1a1240" stroke-width="10" stroke-linejoin="round"/><rect x="-30" y="-2" width="60" height="26" fill="#fff6e0" stroke="#1a1240" stroke-width="4"/><path d="M-0.6,2.2 Q0,1 0.6,2.2 L2.4,5.8 Q2.9,7 4.3,7.1 L8.2,7.7 Q9.5,7.9 8.6,8.8 L5.7,11.6 Q4.8,12.5 5,13.9 L5.7,17.8 Q5.9,19.1 4.7,18.5 L1.2,16.6 Q0,16 -1.2,16.6 L-4.7,18.5 Q-5.9,19.1 -5.7,17.8 L-5,13.9 Q-4.8,12.5 -5.7,11.6 L-8.6,8.8 Q-9.5,7.9 -8.2,7.7 L-4.3,7.1 Q-2.9,7 -2.4,5.8 Z" fill="#ff5fa2"/><rect x="-22" y="-30" width="8" height="76" rx="4" fill="#ffffff" fill-opacity="0.45"/><rect x="-22" y="-56" width="44" height="22" rx="7" fill="url(#cap)" stroke="#1a1240" stroke-width="9"/><path d="M-20,-58 Q-22,-88 0,-88 Q22,-88 20,-58 Z" fill="url(#ink)" stroke="#1a1240" stroke-width="9" stroke-linejoin="round"/><path d="M-10,-64 Q-11,-78 -1,-80" stroke="#ffffff" stroke-opacity="0.85" stroke-width="5" stroke-linecap="round" fill="none"/></g>',
    '<path d="M316,322 L332,326" stroke="#1a1240" stroke-width="57.2" stroke-linecap="round" fill="none"/><path d="M316,322 L332,326" stroke="#8d5ff2" stroke-width="38" stroke-linecap="round" fill="none"/>',
    '<circle cx="338" cy="330" r="27" fill="url(#body)" stroke="#1a1240" stroke-width="12"/>',
    '<path d="M324,320 Q330,312 340,311" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round" fill="none"/>',
    '<circle cx="380" cy="420" r="9" fill="#ff5fa2" stroke="#1a1240" stroke-width="3"/>',
    '<circle cx="362" cy="432" r="5" fill="#ff5fa2" stroke="#1a1240" stroke-width="3"/>',
]

ARM = [
    '<path d="M86,262 L46,192" stroke="#1a1240" stroke-width="59.2" stroke-linecap="round" fill="none"/><path d="M86,262 L46,192" stroke="#8d5ff2" stroke-width="40" stroke-linecap="round" fill="none"/>',
    '<circle cx="63" cy="157" r="11" fill="#8d5ff2" stroke="#1a1240" stroke-width="9.600000000000001"/>',
    '<circle cx="40" cy="180" r="28" fill="url(#body)" stroke="#1a1240" stroke-width="12"/>',
    '<path d="M24,168 Q30,160 40,160" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round" fill="none"/>',
]

EYES = [
    '<ellipse cx="154" cy="212" rx="38" ry="44" fill="url(#eye)" stroke="#1a1240" stroke-width="9"/>',
    '<ellipse cx="155" cy="220" rx="23" ry="27" fill="url(#iris)"/>',
    '<circle cx="147" cy="209" r="9" fill="#ffffff"/>',
    '<circle cx="164" cy="230" r="4" fill="#ffffff" fill-opacity="0.9"/>',
    '<ellipse cx="246" cy="212" rx="38" ry="44" fill="url(#eye)" stroke="#1a1240" stroke-width="9"/>',
    '<ellipse cx="245" cy="220" rx="23" ry="27" fill="url(#iris)"/>',
    '<circle cx="237" cy="209" r="9" fill="#ffffff"/>',
    '<circle cx="254" cy="230" r="4" fill="#ffffff" fill-opacity="0.9"/>',
    '<path d="M126,154 Q146,140 170,148" stroke="#1a1240" stroke-width="9" stroke-linecap="round" fill="none"/>',
    '<path d="M230,148 Q254,140 274,154" stroke="#1a1240" stroke-width="9" stroke-linecap="round" fill="none"/>',
]

MOUTH = [
    '<path d="M160,266 Q200,276 240,266 Q238,314 200,315 Q162,314 160,266 Z" fill="#4a0f3a" stroke="#1a1240" stroke-width="8" stroke-linejoin="round"/>',
    '<path d="M178,304 Q200,286 222,304 Q212,311 200,311 Q188,311 178,304 Z" fill="#ff6fae"/>',
    '<path d="M170,272 Q200,279 230,272 L228,280 Q200,287 172,280 Z" fill="#ffffff"/>',
]

# the lines of a wave beside his hand
WAVE = [
    '<path d="M20,132 Q30,124 42,126" stroke="#ffffff" stroke-opacity="0.8" stroke-width="6" stroke-linecap="round" fill="none"/>',
    '<path d="M64,132 Q70,140 70,150" stroke="#ffffff" stroke-opacity="0.8" stroke-width="6" stroke-linecap="round" fill="none"/>',
]
