// The growth chart (uPlot): the figures the player ticks, levels 1 to 25, the value
// axis at the core's round ticks, a line at the current level, and under the pointer
// the core's text of each figure at that level.
import uPlot from 'uplot';
import type { Chart, Figure, WorkbenchHost } from './api';
import { fill, workbenchTexts as t } from './texts';

// The figures ticked at first, as on the desktop.
const kFirstTicked = new Set(['ehp', 'dps']);
const kColours = ['#1f77b4', '#d62728', '#2ca02c', '#9467bd', '#ff7f0e', '#17becf', '#8c564b',
  '#e377c2', '#7f7f7f', '#bcbd22'];

export class GrowthChart {
  readonly root: HTMLDetailsElement;
  private readonly choice: HTMLFieldSetElement;
  private readonly area: HTMLDivElement;
  private readonly marker: HTMLParagraphElement;
  private plot: uPlot | null = null;
  private shown: Chart | null = null;
  private layout = '';  // the width and figures of the chart drawn
  private width = 0;  // the chart's width, 0 until it is measured

  constructor(private readonly host: WorkbenchHost, parent: HTMLElement, figures: Figure[]) {
    this.root = document.createElement('details');
    this.root.id = 'wbChart';
    this.root.className = 'wb-part';
    const summary = document.createElement('summary');
    summary.textContent = t.growthChart;
    this.choice = document.createElement('fieldset');
    this.choice.className = 'wb-choice';
    const legend = document.createElement('legend');
    legend.textContent = t.chartFigures;
    this.choice.append(legend);
    for (const figure of figures.filter((f) => f.key !== 'level')) {
      const label = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.value = figure.key;
      box.id = `wbChart-${figure.key}`;
      box.checked = kFirstTicked.has(figure.key);
      box.addEventListener('change', () => this.refresh());
      label.append(box, figure.caption);
      this.choice.append(label);
    }
    this.area = document.createElement('div');
    this.area.id = 'wbChartArea';
    this.area.className = 'wb-chart';
    this.area.setAttribute('role', 'img');
    this.area.setAttribute('aria-label', t.chartAria);
    this.marker = document.createElement('p');
    this.marker.id = 'wbChartLevel';
    this.root.append(summary, this.choice, this.area, this.marker);
    parent.append(this.root);
    // The chart takes the width it has, on a phone as on a desktop; the width is read
    // only then, since reading it lays the page out.
    const resized = () => {
      this.width = 0;
      this.refresh();
    };
    this.root.addEventListener('toggle', resized);
    window.addEventListener('resize', resized);
  }

  ticked(): string[] {
    return [...this.choice.querySelectorAll<HTMLInputElement>('input:checked')].map((b) => b.value);
  }

  // What the chart shows: the core's chart, and the values uPlot draws.
  state() {
    const plot = this.plot;
    return this.shown === null ? null : {
      ...this.shown,
      drawn: plot?.data ?? null,
      drawnScale: plot === null ? null : { min: plot.scales.y.min, max: plot.scales.y.max },
    };
  }

  // Draws the chart of the build on show: a change of the build moves the lines of
  // the chart there is; new figures or a new width make a new chart.
  refresh() {
    if (!this.root.open) {
      return;
    }
    const chart = JSON.parse(this.host.core.workbenchChart(this.host.session, this.ticked())) as Chart;
    this.shown = chart;
    this.marker.textContent = fill(t.currentLevel, chart.level);
    if (this.width === 0) {
      this.width = Math.max(280, Math.min(this.root.clientWidth - 16, 900));
    }
    const width = this.width;
    const layout = `${width} ${chart.series.map((series) => series.key).join(' ')}`;
    const data: uPlot.AlignedData = [chart.levels, ...chart.series.map((series) => series.values.map(plotted))];
    if (this.plot !== null && this.layout === layout) {
      this.plot.setData(data);
      return;
    }
    this.plot?.destroy();
    this.plot = null;
    this.layout = layout;
    if (chart.series.length > 0) {
      this.plot = this.newPlot(width, data);
    }
  }

  // A chart whose scale, ticks, texts and marker are those of the chart on show.
  private newPlot(width: number, data: uPlot.AlignedData): uPlot {
    const shown = () => this.shown as Chart;
    return new uPlot({
      width,
      height: 300,
      scales: {
        x: { time: false, range: [1, 25] },
        y: { range: () => [shown().scale.low, shown().scale.high] },
      },
      axes: [
        {
          splits: () => shown().levels.filter((level) => level === 1 || level % 5 === 0),
          values: (_u, splits) => splits.map((level) => shown().levels[level - 1] ?? ''),
        },
        {
          size: 60,
          splits: () => shown().scale.ticks.map((tick) => tick.value),
          values: () => shown().scale.ticks.map((tick) => tick.text),
        },
      ],
      series: [
        { label: t.level, value: (_u, level) => (level == null ? '' : String(level)) },
        ...shown().series.map((series, i) => ({
          label: series.caption,
          stroke: kColours[i % kColours.length],
          width: 2,
          // The value under the pointer, as the core writes it.
          value: (_u: uPlot, _v: number | null, _s: number, index: number | null) =>
            (index == null ? '' : shown().series[i]?.texts[index] ?? ''),
        })),
      ],
      hooks: { draw: [(u: uPlot) => drawLevelLine(u, shown().level)] },
    }, data, this.area);
  }
}

// A value uPlot can draw: the core writes an infinite one as a text.
const plotted = (value: unknown) => (typeof value === 'number' ? value : null);

// A vertical line at the build's own level.
function drawLevelLine(u: uPlot, level: number) {
  const x = u.valToPos(level, 'x', true);
  const ctx = u.ctx;
  ctx.save();
  ctx.strokeStyle = '#555';
  ctx.setLineDash([4, 4]);
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.moveTo(x, u.bbox.top);
  ctx.lineTo(x, u.bbox.top + u.bbox.height);
  ctx.stroke();
  ctx.restore();
}
